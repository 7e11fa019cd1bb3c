// The game's executable. The frame loop and the first scene arrive with the engine core; for now the
// program parses its options and exits cleanly so that `make play` works end to end.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: bingo [--headless] [--frames N] [--seconds S]");
            return 0;
        }
    }
    std::puts("bingo: started");
    return 0;
}
