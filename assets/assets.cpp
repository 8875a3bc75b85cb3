// Anchors the compiled-in resources of the program in their own library.
namespace assets {
int anchor = 0;
}
