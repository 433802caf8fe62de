// Writes a generated company of N magazines as a stand-in service root, for looking at long lists by hand:
//   tarsel-make-company DIR 300 && tarsel-service --root DIR
#include <cstdio>
#include <cstdlib>

#include "support/GeneratedCompany.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarsel-make-company DIR MAGAZINES\n");
        return 2;
    }
    char* end = nullptr;
    const long magazines = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || magazines < 1 || magazines > 100000) {
        std::fprintf(stderr, "tarsel-make-company: MAGAZINES must be 1 to 100000\n");
        return 2;
    }
    if (!tarsel::test::GeneratedCompany::write(argv[1], int(magazines))) {
        std::fprintf(stderr, "tarsel-make-company: could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("%ld magazines written to %s\n", magazines, argv[1]);
    return 0;
}
