// The resources are attached to this library by the build; this unit only
// gives the static library an object of its own.
namespace norvale_resources_anchor { int unused = 0; }
