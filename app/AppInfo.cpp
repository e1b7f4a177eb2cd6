// The app library always has this unit, so it links while its verbs are still arriving.
namespace app {
const char* product_name() { return "Hospital"; }
}  // namespace app
