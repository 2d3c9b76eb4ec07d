// Prints, of the files named on the command line, those that the savegame's load pipeline accepts: the ones that must
// then also start and play.

#include "SavegameLoading.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        std::ifstream file(argv[i], std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        if (file && brindle::fuzz::LoadSavegameText(text.str()).Success)
            std::cout << argv[i] << '\n';
    }
    return 0;
}
