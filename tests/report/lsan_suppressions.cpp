// LeakSanitizer's suppressions for the programs that write PDF files: cairo keeps the fontconfig
// patterns of the fonts it has used in caches of its own for the life of the process (a fixed
// amount, however many files are written), and at exit LeakSanitizer takes them for lost.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
