// The name of a registered object. Every member, array element and set carries one, so it takes
// 16 bytes where a std::string takes 32: up to 15 characters in place, a longer name in a block of
// its own. A name is set whole and read as text; it is not edited in place.
#pragma once
#include <cstdint>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

class VQ_Name {
 public:
  VQ_Name() noexcept { SetEmpty(); }
  VQ_Name(std::string_view text) { Set(text); }  // NOLINT: a name is made from any text
  VQ_Name(const VQ_Name& o) { Set(o.view()); }
  VQ_Name(VQ_Name&& o) noexcept {
    std::memcpy(m_bytes, o.m_bytes, sizeof m_bytes);
    o.SetEmpty();
  }
  // Through a copy: the new text may be this name's own, or a part of it.
  VQ_Name& operator=(std::string_view text) {
    VQ_Name made(text);
    Swap(made);
    return *this;
  }
  VQ_Name& operator=(const VQ_Name& o) { return *this = o.view(); }
  VQ_Name& operator=(VQ_Name&& o) noexcept {
    Swap(o);
    return *this;
  }
  ~VQ_Name() {
    if (OnHeap()) delete[] HeapText();
  }

  const char* c_str() const { return OnHeap() ? HeapText() : m_bytes; }
  std::size_t size() const { return OnHeap() ? HeapSize() : kInPlace - static_cast<unsigned char>(m_bytes[kLast]); }
  bool empty() const { return size() == 0; }
  std::string_view view() const { return {c_str(), size()}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }  // NOLINT: read wherever text is read
  operator std::string() const { return str(); }        // NOLINT

  // The parts one after another, made at once: an array element's name from the array's
  // and its index values, with no text in between to copy again.
  struct Part {  // plain, so that a list of them on the stack costs nothing to set up
    const char* text;
    std::size_t size;
  };
  static VQ_Name Joined(const Part* parts, std::size_t n) {
    std::size_t size = 0;
    for (std::size_t k = 0; k < n; ++k) size += parts[k].size;
    VQ_Name name;
    char* at = name.Room(size);
    for (std::size_t k = 0; k < n; ++k) {
      std::memcpy(at, parts[k].text, parts[k].size);
      at += parts[k].size;
    }
    return name;
  }

  friend bool operator==(const VQ_Name& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const VQ_Name& a, const VQ_Name& b) { return a.view() == b.view(); }
  friend std::string operator+(std::string a, const VQ_Name& b) { return a.append(b.view()); }
  friend std::string operator+(const char* a, const VQ_Name& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(const VQ_Name& a, std::string_view b) { return a.str().append(b); }
  friend std::ostream& operator<<(std::ostream& out, const VQ_Name& n) { return out << n.view(); }

 private:
  // The last byte: the room left in place (15 - size, so that a name of 15 characters ends in its
  // own terminator), or kOnHeap; then the first 8 bytes hold the block and the next 4 its size.
  static constexpr std::size_t kInPlace = 15;
  static constexpr std::size_t kLast = 15;
  static constexpr unsigned char kOnHeap = 0xff;

  bool OnHeap() const { return static_cast<unsigned char>(m_bytes[kLast]) == kOnHeap; }
  const char* HeapText() const {
    const char* p;
    std::memcpy(&p, m_bytes, sizeof p);
    return p;
  }
  std::size_t HeapSize() const {
    std::uint32_t n;
    std::memcpy(&n, m_bytes + sizeof(char*), sizeof n);
    return n;
  }
  void SetEmpty() noexcept {
    m_bytes[0] = '\0';
    m_bytes[kLast] = static_cast<char>(kInPlace);
  }
  void Set(std::string_view text) { std::memcpy(Room(text.size()), text.data(), text.size()); }
  // Makes an empty name one of `size` characters, ended, and answers where they go.
  char* Room(std::size_t size) {
    if (size <= kInPlace) {
      m_bytes[size] = '\0';  // a no-op at 15: the byte is then the room left, zero
      m_bytes[kLast] = static_cast<char>(kInPlace - size);
      return m_bytes;
    }
    if (size > UINT32_MAX) throw std::length_error("a name of more than 4 GB");
    char* block = new char[size + 1];
    block[size] = '\0';
    const auto n = static_cast<std::uint32_t>(size);
    std::memcpy(m_bytes, &block, sizeof block);
    std::memcpy(m_bytes + sizeof block, &n, sizeof n);
    m_bytes[kLast] = static_cast<char>(kOnHeap);
    return block;
  }
  void Swap(VQ_Name& o) noexcept {
    char t[sizeof m_bytes];
    std::memcpy(t, m_bytes, sizeof t);
    std::memcpy(m_bytes, o.m_bytes, sizeof t);
    std::memcpy(o.m_bytes, t, sizeof t);
  }

  alignas(8) char m_bytes[16];
};
