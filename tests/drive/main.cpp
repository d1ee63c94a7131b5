/*
 * Answers each line of standard input that isn't blank, flushing every answer so that a caller can
 * wait for it before sending more.
 */
#include "drive/Driver.h"

#include <cstdlib>
#include <iostream>

int main() {
    try {
        qm::Driver driver;
        for (std::string line; std::getline(std::cin, line);) {
            if (line.find_first_not_of(" \t\r") != line.npos) {
                std::cout << driver.answer(line) << std::endl;
            }
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& problem) {
        std::cerr << problem.what() << std::endl;
        return EXIT_FAILURE;
    }
}
