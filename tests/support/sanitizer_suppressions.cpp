// Leaks that belong to libraries the tests use but the program does not:
// the HEVC encoder, which makes HEIF test files, keeps tables for the
// process's lifetime.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libx265.so\n";
}
