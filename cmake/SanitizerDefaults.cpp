// Settings that every sanitized executable of the project starts with, so that
// running one by hand behaves as under the tests.

// Leaks that are not the program's: each entry names a system library whose
// memory, allocated on the program's behalf, lives until the process ends.
extern "C" const char *__lsan_default_suppressions()
{
    // D-Bus keeps the connection that Qt opens to the session bus (for the
    // accessibility bridge and the input-method framework on X11) until exit.
    return "leak:libdbus-1.so\n";
}

// A report should say where the bad operation came from.
extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1";
}
