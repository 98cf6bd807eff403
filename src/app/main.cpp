#include <cstdio>

int main(int argc, char** argv)
{
    std::puts("Tovaline");
    return 0;
}
