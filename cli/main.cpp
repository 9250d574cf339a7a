#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"vortana-cli: the headless Vortana engine tool"};
    CLI11_PARSE(app, argc, argv);
    return 0;
}
