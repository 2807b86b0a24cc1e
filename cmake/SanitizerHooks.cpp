// Linked into sanitized programs, to keep the graphics driver's and the C library's affairs out of their reports.

/// Once the driver is unloaded, what it still holds looks like a leak, and its frames have no names.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

/// The software rasteriser is not instrumented, so the atomics that guard its fences go unseen.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:swrast_dri.so\n";
}

/// The C library's `newlocale` never frees its copy of LOCPATH, which the tests point at locales of their own.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:argz_add_sep\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
