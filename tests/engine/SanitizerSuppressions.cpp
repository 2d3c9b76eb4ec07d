// What the sanitizers should not blame on the engine: the software OpenGL driver that the window tests draw with keeps
// buffers for the life of the process and runs threads of its own that are not built for the race checker; on a real
// display SDL's link to the desktop's message bus keeps one buffer of its own.
// The sanitizers' runtimes call these when they are there; other builds never do.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __tsan_default_suppressions()
{
    return "race:swrast_dri.so\n"
           "race:libgallium\n";
}
