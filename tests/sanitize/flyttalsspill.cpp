// Converts 1e301 to int, which it does not fit: the sanitizer build stops
// here with its report; a build without the check returns 0.
#include <cstdio>

int main() {
    volatile double stort = 1e301;
    const int heltal = static_cast<int>(stort);
    std::printf("%d\n", heltal);
    return 0;
}
