// Counts the exceptions a program throws, for the driver's tests. Preloaded, it stands before the
// C++ runtime's __cxa_throw, and at exit writes the count to the file TARVOS_THROWS_TO names.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <typeinfo>

namespace {
long g_thrown = 0;

using Throw = void (*)(void*, std::type_info*, void (*)(void*));

__attribute__((destructor)) void Report() {
  const char* to = getenv("TARVOS_THROWS_TO");
  if (!to) return;
  const int fd = open(to, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  dprintf(fd, "%ld\n", g_thrown);
  close(fd);
}
}  // namespace

extern "C" [[noreturn]] void __cxa_throw(void* object, std::type_info* type, void (*destroy)(void*)) {
  ++g_thrown;
  static const Throw thrower = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
  thrower(object, type, destroy);
  abort();  // the runtime's throw does not come back
}
