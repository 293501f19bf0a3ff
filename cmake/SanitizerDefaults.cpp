// Part of every program in the sanitizer builds, so that each behaves the same however it is started.

extern "C" {

/// Mesa unloads itself before the leak check, which would hide its frames from the suppressions.
int dlclose(void* /*library*/) {
    return 0;
}

/// Under X11, SDL talks to D-Bus, which keeps what it allocates.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __tsan_default_options() {
    return "halt_on_error=1";
}

/// Mesa is not instrumented, so the ways in which its threads synchronise would look like races.
const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\n"
           "called_from_lib:libEGL_mesa.so\n";
}
}
