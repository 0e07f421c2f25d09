// Prints the table of the recommendations page: how hot a coolant the thickest cylinder made for each
// pipe takes under the heat-flux norm and under a surface of 45 °C, as the program computes it.
// Paste its output over the table of assets/text/memo2.txt; a test keeps the two equal.

#include "recommendation_limits.h"

#include <iostream>

int main() {
    for (const std::string& line : RecommendationTableLines(RecommendationRows()))
        std::cout << line << '\n';
    return 0;
}
