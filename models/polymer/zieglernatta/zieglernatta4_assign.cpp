// The kinetics' assignments: the simulation's defaults, the internal index sets in two passes
// around the sets of the component list, the scales, bounds and start values.
#include "zieglernatta4.h"

// Counterpart of the VQ_EXTERN_ARRAY expansion in the header. It belongs in one source only.
VQ_ZN4_ARRAYS(VQ_INSTANTIATE_ARRAY)

void VQ_ZIEGLERNATTA4::SetDims() {
  // This override sizes nothing but the externals, so without the call the frame's own
  // dimensioning would not run.
  VQ_Frame::SetDims();
  // Run alone, the externals' default objects hold every element the equations address.
  if (!Owner()) {
    (*MWS).SetDim(ComponentList());
    (*RI).SetDim(ComponentList());
    (*POLSITE).SetDim(SITES, SITEATTS);
    (*RSITE).SetDim(SITES, SITEATTS);
    (*POLSITESEG).SetDim(SEGMENTS, SITES, SITESEGATTS);
    (*RSITESEG).SetDim(SEGMENTS, SITES, SITESEGATTS);
  }
}

void VQ_ZIEGLERNATTA4::AssignValues(Assigner& A) {
  A.val(1, *CATATTSET, VQ_StrSetValue(vq_polymer::kCatalystAttributes));
  A.val(2, *CATSITEATTSET, VQ_StrSetValue(vq_polymer::kCatalystSiteAttributes));
  A.val(3, *CDSFLOW_SCALE, 1e-6);
  A.val(4, *CISFLOW_SCALE, 1e-6);
  A.val(5, *CPSFLOW_SCALE, 1e-6);
  A.val(6, *CVSFLOW_SCALE, 1e-6);
  // While this is Off, TAU keeps its start value and SiteMoments writes no equation for it.
  A.val(7, *DISTRIBUTION, "Off");
  A.val(8, *GLOBALMAX_SITES, 1.0);
  A.spec(9, *GLOBALMAX_SITES, VQ_SPEC_FREE);
  A.val(10, *LCB_SCALE, 0.001);
  A.val(11, *LEFLOW_SCALE, 1e-6);
  A.val(12, *LSFLOW_SCALE, 1e-6);
  A.val(13, *LSMOM_SCALE, 0.001);
  A.val(14, *SATFLOW_SCALE, 0.001);
  A.val(15, *SCB_SCALE, 0.001);
  A.val(16, *SFLOW_SCALE, 0.001);
  A.val(17, *SITEATTSET, VQ_StrSetValue(vq_polymer::kSiteAttributes));
  A.val(18, *SITESEGATTSET, VQ_StrSetValue(vq_polymer::kSiteSegmentAttributes));
  A.val(19, *SMOM_SCALE, 1.0);
  A.val(20, *T_MAX, 9726.85);
  A.val(21, *T_MIN, -253.15);
  A.val(22, *TMOM_SCALE, 1000.0);
  A.val(23, *ZMOM_SCALE, 0.001);
  // The two steps need each other: the first builds the index set of POLSCALES from selections
  // that the second reads, and the second writes POLSCALES elements that exist only through that
  // set.
  A.TwoPass(
      [&] {
        // Polymer and catalyst attributes share one scale array, so its index set is the union of
        // both selections.
        VQ_StrSetValue scales(POLYATTSEL.v());
        scales += CATATTSEL.v();
        A.set(24, VQ_POLSCALES_SET1, scales);
        // The 28 reaction types take the numbers 25 to 52 and the second step starts at 53.
        // Another type would run into 53 unless the later numbers move.
        int n = 25;
#define VQ_ZN4_CODE_SET(X, CODE, KEYWORD, WORDS, KIND, SHAPE, ...) \
  A.set(n++, VQ_K_##CODE##_SET1, VQ_StrSetValue(#CODE "\""));
        // The second argument is left empty because VQ_ZN4_CODE_SET ignores its X.
        VQ_ZN_REACTIONS(VQ_ZN4_CODE_SET, )
#undef VQ_ZN4_CODE_SET
      },
      [&] {
        using vq_polymer::Kept;
        using vq_polymer::Known;
        VQ_COMPONENTLISTNAME& list = ComponentList();
        A.val(53, NSITES, ValueToInt(list.Option("SITES").v()));
        // With NSITES = 3 the sites are 1, 2 and 3. NSITES has to be assigned first.
        A.val(54, SITES, VQ_IntSetValue(1, NSITES.v()));
        A.val(55, POLYMER, list.Option("POLYMER").v());
        A.option(56, SEGMENTS, list, "SEGMENTS");
        A.option(57, POLYATTSEL, list, "POLY-ATT");
        A.option(58, CATATTSEL, list, "CATA-ATT");
        // What remains after both subtractions are the segments that neither a monomer nor a
        // terminal double bond forms; ActiveSites gives them zero rates.
        VQ_StrSetValue segments(SEGMENTS.v());
        segments -= (*ZN).TDBSEG.v();
        segments -= UnionFn174149984();
        A.val(59, SEGLIST, segments);
        // SiteMoments tests this set, so an attribute that is not kept here loses its optional
        // equation. The four filtered sets read the selections assigned just above them.
        A.val(60, SITEATTS, Kept(POLYATTSEL.v(), Known("POLY-ATT", (*SITEATTSET).v())));
        A.val(61, SITESEGATTS, Kept(POLYATTSEL.v(), Known("POLY-ATT", (*SITESEGATTSET).v())));
        A.val(62, CATATTS, Kept(CATATTSEL.v(), Known("CATA-ATT", (*CATATTSET).v())));
        A.val(63, CATSITEATTS, Kept(CATATTSEL.v(), Known("CATA-ATT", (*CATSITEATTSET).v())));
        Scales(A);
        StartValues(A);
      });
}

// An element of POLSCALES exists only for a selected attribute: a write to another is refused and
// recorded by the runtime, and no number changes.
void VQ_ZIEGLERNATTA4::Scales(Assigner& A) {
  // The position in the table fixes the statement number: fourteen rows take 64 to 77, and RMIN
  // follows at 78.
  const struct {
    const char* key;
    VQ_Global<VQ_REALPARAMETER>& scale;
  } scales[] = {{"SZMOM", ZMOM_SCALE},     {"SSFLOW", SFLOW_SCALE},     {"SSMOM", SMOM_SCALE},
                {"STMOM", TMOM_SCALE},     {"SLCB", LCB_SCALE},         {"SSCB", SCB_SCALE},
                {"LSSFLOW", LSFLOW_SCALE}, {"LSEFLOW", LEFLOW_SCALE},   {"LSSMOM", LSMOM_SCALE},
                {"SATFLOW", SATFLOW_SCALE}, {"CPSFLOW", CPSFLOW_SCALE}, {"CDSFLOW", CDSFLOW_SCALE},
                {"CVSFLOW", CVSFLOW_SCALE}, {"CISFLOW", CISFLOW_SCALE}};
  int n = 64;
  for (const auto& s : scales) A.val(n++, POLSCALES(s.key), (*s.scale).v());
  A.val(78, RMIN, 1e-5);
  // The limits are in degrees Celsius and TK is absolute: 9726.85 becomes 10000 and, below,
  // -253.15 becomes 20.
  A.val(79, TK.UPPER(), (*T_MAX).v() + 273.15);
  A.val(80, TK.LOWER(), (*T_MIN).v() + 273.15);
}

void VQ_ZIEGLERNATTA4::StartValues(Assigner& A) {
  using vq_polymer::EachIndex;
  VQ_ZN4_Sets z = Z();
  // Value and scale are set to the same number throughout, so these variables start at the size of
  // their own scale.
  EachIndex([&](const char* m, int s) { A.val(81, MU0(m, s), 1e-6); }, z.MONSET, SITES);
  EachIndex([&](const char* m, int s) { A.val(82, MU0(m, s).SCALE(), 1e-6); }, z.MONSET, SITES);
  // Starting MU1 at 0.001 against MU0 at 1e-6 means 1000 segments per live chain. Change the two
  // together to keep that ratio.
  EachIndex([&](const char* m, int s) { A.val(83, MU1(m, s), 0.001); }, z.MONSET, SITES);
  EachIndex([&](const char* m, int s) { A.val(84, MU1(m, s).SCALE(), 0.001); }, z.MONSET, SITES);
  EachIndex([&](const char* c) { A.val(85, CPS(c), 1e-6); }, z.CATSET);
  EachIndex([&](const char* c) { A.val(86, CPS(c).SCALE(), 1e-6); }, z.CATSET);
  EachIndex([&](const char* c, int s) { A.val(87, CVS(c, s), 1e-6); }, z.CATSET, SITES);
  EachIndex([&](const char* c, int s) { A.val(88, CVS(c, s).SCALE(), 1e-6); }, z.CATSET, SITES);
  EachIndex([&](const char* c, int s) { A.val(89, FRACCVS(c, s), 0); }, z.CATSET, SITES);
  EachIndex([&](int s) { A.val(90, SUMCVS(s), 1e-6); }, SITES);
  EachIndex([&](int s) { A.val(91, SUMCVS(s).SCALE(), 1e-6); }, SITES);
  EachIndex([&](int s) { A.val(92, CAS(s), 1e-6); }, SITES);
  EachIndex([&](int s) { A.val(93, CAS(s).SCALE(), 1e-6); }, SITES);
  EachIndex([&](const char* c, int s) { A.val(94, CIS(c, s), 1e-6); }, z.CATSET, SITES);
  EachIndex([&](const char* c, int s) { A.val(95, CIS(c, s).SCALE(), 1e-6); }, z.CATSET, SITES);
  EachIndex([&](const char* c, int s) { A.val(96, FRACCIS(c, s), 0); }, z.CATSET, SITES);
  EachIndex([&](int s) { A.val(97, SUMCIS(s), 1e-6); }, SITES);
  EachIndex([&](int s) { A.val(98, SUMCIS(s).SCALE(), 1e-6); }, SITES);
  EachIndex([&](const char* c) { A.val(99, CDS(c), 1e-6); }, z.CATSET);
  EachIndex([&](const char* c) { A.val(100, CDS(c).SCALE(), 1e-6); }, z.CATSET);
  EachIndex([&](const char* m, int s) { A.val(101, FEG(m, s), 0); }, z.MONSET, SITES);
  A.spec(102, MAX_SITES, VQ_SPEC_FIXED);
  // Copies the global's value, so it must come after the default of GLOBALMAX_SITES is written.
  A.val(103, MAX_SITES, (*GLOBALMAX_SITES).v());
  EachIndex([&](int s) { A.val(104, TAU(s), 0.0001); }, SITES);
  EachIndex([&](int s) { A.val(105, TAU(s).SCALE(), 0.0001); }, SITES);
  A.val(106, RGAS, 8.31439e-6);
}

// The segments the monomers map to, rebuilt on every call; the empty text of a monomer without a
// segment is no segment.
VQ_SetValue& VQ_ZIEGLERNATTA4::UnionFn174149984() {
  static VQ_SetValue result(WVValue::kSet);
  VQ_ZNGLOBAL& zn = *ZN;
  // Monomers that map to the same segment add it once, since the result is a set.
  vq_frame::UniteRange(result, zn.MONSET.v(), [&](const char* m) { return zn.SEGMON(m).v(); });
  result -= "";
  return result;
}
