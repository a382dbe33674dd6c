#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few blocks in its globals. Were it unloaded before the leak check, they would look lost.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
