// marvok-cli: runs a project without the window.
#include <CLI/CLI.hpp>

#include <iostream>

#include "core/file_io.h"
#include "core/project_file.h"

int main(int argc, char** argv) {
    CLI::App app{"Marvok - proračun armiranobetonskog zida bez prozora", "marvok-cli"};
    app.require_subcommand(1);
    std::string examplePath;
    auto* example = app.add_subcommand("example", "Zapisuje primjer projekta u datoteku");
    example->add_option("FILE", examplePath, "projektna datoteka (.vrel)")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        if (*example) {
            marvok::TUlaz ulaz;
            marvok::FillExample(ulaz);
            marvok::SpremiProjekt(ulaz, examplePath);
        }
    } catch (const marvok::FileError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    return 0;
}
