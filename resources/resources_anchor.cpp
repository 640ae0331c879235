// The resources library holds only compiled-in resource data; this file gives it a body.
namespace vantrell {
int ResourcesAnchor() {
    return 0;
}
}  // namespace vantrell
