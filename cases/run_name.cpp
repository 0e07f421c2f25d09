/*
 * Refuses a pipe run's name of over 200 characters, counted by CharacterCount, so a two-byte
 * Cyrillic letter counts once, and words the problem in English and Russian.
 */
#include "run_name.h"

#include "title_block.h"

CaseProblem RunNameProblem(const std::string& name) {
    const long long count = CharacterCount(name);
    if (count <= LongestRunName)
        return {};
    const std::string longest = std::to_string(LongestRunName);
    return {"the run's name has " + std::to_string(count) + " characters; a schedule sheet prints at most " +
                longest,
            "знаков в наименовании участка: " + std::to_string(count) +
                ", на листе ведомости помещается не более " + longest};
}
