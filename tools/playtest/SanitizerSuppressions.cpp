// What the sanitizers should not blame on the driver: the software OpenGL driver that shots are drawn with keeps
// buffers for the life of the process and runs threads of its own that are not built for the race checker.
// The sanitizers' runtimes call these when they are there; other builds never do.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n";
}

extern "C" const char* __tsan_default_suppressions()
{
    return "race:swrast_dri.so\n"
           "race:libgallium\n";
}
