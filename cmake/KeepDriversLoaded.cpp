// Linked into sanitized programs. Once the graphics driver is unloaded, what it still holds looks like a leak, and
// its frames have no names.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
