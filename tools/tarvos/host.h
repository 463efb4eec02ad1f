// The driver's host: loads the model library, creates a container through its factory and drives
// it, with its sub-models, through the life cycle as a simulator would.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "zqlexp.h"

// Bad input from the command line: one line on stderr and exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ModelLibrary {
 public:
  explicit ModelLibrary(const std::string& path);
  ~ModelLibrary();
  ModelLibrary(const ModelLibrary&) = delete;
  ModelLibrary& operator=(const ModelLibrary&) = delete;

  std::vector<std::string> ContainerNames() const;  // from the registry, each with its factory found
  VQ_Container* Create(const std::string& name) const;
  void* Symbol(const std::string& name) const;

 private:
  void* m_handle;
};

struct UserSetting {
  std::string path;   // member path, with an attribute at the end where one is given
  std::string value;
  bool applied = false;
};

struct RunOptions {
  std::vector<UserSetting> settings;
  std::vector<std::string> components;
  bool haveComponents = false;
};

// One driven container: its model part and what its two passes returned.
struct Driven {
  VQ_ModelType* model;
  int counted = 0;
  int built = 0;
  long patternEntries = 0;  // how far JacPattern moved the first pattern cursor
};

class HostRun {
 public:
  HostRun(VQ_Container* top, RunOptions options);
  ~HostRun();
  HostRun(const HostRun&) = delete;
  HostRun& operator=(const HostRun&) = delete;

  void Run();  // SetDims, assignment rounds, SetUpEquations, JacPattern
  // The same steps one at a time, in this order.
  void Assign();
  void Count();
  void Build();
  VQ_ModelType& Top() const { return *m_top; }
  const std::vector<Driven>& Containers() const { return m_driven; }
  std::vector<std::string> Errors() const;

 private:
  void Collect();
  void InheritComponentLists();
  bool ApplySettings();
  VQ_Type* Resolve(const std::string& path, std::string& attribute, bool& missingElement) const;
  void Apply(UserSetting& s, VQ_Type& target, const std::string& attribute);

  VQ_ModelType* m_top;
  RunOptions m_options;
  std::vector<Driven> m_driven;
  std::vector<std::vector<int>> m_patterns;
};
