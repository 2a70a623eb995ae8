// Turns the readable tables of data/ into the files of the game folder's Files/.
#include "gamedata.h"

#include "base/fileerror.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kickdeck_gamedata DATA-FOLDER FILES-FOLDER\n";
        return 2;
    }
    try {
        const auto data = kickdeck::gamedata::loadGameData(argv[1]);
        kickdeck::gamedata::writeGameFiles(data, argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "Error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
