/*
 * Compares the SP 61 tables built into the program with CSV data files, cell by cell. ReadCsv
 * splits a file into rows of text, the heading first, and Number turns a cell into a value; each
 * test checks the row count before it indexes, then the heading, then the values. The flux tables'
 * row diameters are also held against the keys of a SNiP table. The files are found through
 * KVARSET_SP61_DATA_DIR, which the build has to define.
 */
#include "norm_set.h"
#include "number_text.h"
#include "regime1_normflux.h"
#include "sp61_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using CsvRows = std::vector<std::vector<std::string>>;

// The norm's data files hold plain cells: no quotes, no commas inside a cell.
CsvRows ReadCsv(const std::string& name) {
    std::ifstream file(std::string(KVARSET_SP61_DATA_DIR) + "/" + name);
    // An ASSERT would not compile in a function that returns a value. A file that cannot be opened
    // therefore yields no rows, and the caller's ASSERT on the row count stops the test before
    // csv[0] is read.
    EXPECT_TRUE(file.good()) << name;
    CsvRows rows;
    std::string line;
    while (std::getline(file, line)) {
        // With CRLF line ends, getline can leave the '\r' on the last cell, where it would spoil
        // the comparison of headings and names.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> cells;
        std::stringstream cellsOfLine(line);
        std::string cell;
        // An empty cell after a trailing comma is not produced, so such a row comes out one cell
        // short.
        while (std::getline(cellsOfLine, cell, ','))
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

double Number(const std::string& cell) {
    // NaN equals nothing, itself included, so a cell that leaves `number` unset fails EXPECT_EQ
    // instead of passing for a 0.
    double number = std::nan("");
    ReadTypedNumber(cell, number);
    return number;
}

// Ties a table to its file and to the number it must carry, so that two tables swapped by mistake
// show up.
struct FluxFile {
    const Sp61FluxTable* table;
    int number;
    const char* file;
};

TEST(Sp61Tables, EveryFluxCellIsTheDataFilesCell) {
    const FluxFile files[] = {
        {&Sp61Table2, 2, "table2_outdoor_over5000h_W_per_m.csv"},
        {&Sp61Table3, 3, "table3_outdoor_upto5000h_W_per_m.csv"},
        {&Sp61Table4, 4, "table4_indoor_over5000h_W_per_m.csv"},
        {&Sp61Table5, 5, "table5_indoor_upto5000h_W_per_m.csv"},
    };
    for (const FluxFile& f : files) {
        SCOPED_TRACE(f.file);
        const Sp61FluxTable& table = *f.table;
        const CsvRows csv = ReadCsv(f.file);
        ASSERT_EQ(csv.size(), static_cast<std::size_t>(Sp61FluxRowCount + 1));
        EXPECT_EQ(table.number, f.number);

        const std::vector<std::string>& heading = csv[0];
        // Two columns, bore and outer diameter, come before the temperatures, hence the + 2 here
        // and in the indices below. A column for 350 °C is headed "350_C".
        ASSERT_EQ(heading.size(), static_cast<std::size_t>(table.temperatureCount + 2));
        EXPECT_EQ(heading[0], "DN_mm");
        EXPECT_EQ(heading[1], "row_outer_diameter_mm");
        for (int j = 0; j < table.temperatureCount; ++j)
            EXPECT_EQ(heading[j + 2], std::to_string(static_cast<int>(table.temperatures[j])) + "_C");
        // The array has the same length in all four tables, whatever number of columns each one
        // uses, and the unused tail must stay zero.
        for (int j = table.temperatureCount; j < Sp61MaxTemperatures; ++j)
            EXPECT_EQ(table.temperatures[j], 0.0) << "no column beyond the table's own";

        for (int i = 0; i < Sp61FluxRowCount; ++i) {
            const Sp61FluxRow& row = table.rows[i];
            const std::vector<std::string>& cells = csv[i + 1];
            ASSERT_EQ(cells.size(), heading.size()) << "row " << i;
            EXPECT_EQ(row.nominalBore, Number(cells[0])) << "row " << i;
            // Exact equality can hold here: a whole number of millimetres divided by 1000.0 is
            // correctly rounded, so 108 / 1000.0 is the same double as the literal 0.108.
            EXPECT_EQ(row.outerDiameter, Number(cells[1]) / 1000.0) << "row " << i;
            for (int j = 0; j < table.temperatureCount; ++j)
                EXPECT_EQ(row.flux[j], Number(cells[j + 2]))
                    << "Ду " << row.nominalBore << ", " << heading[j + 2];
        }
    }
}

// A pipe of the pick list takes the row that it takes in SNiP's tables, whose column 0 holds the keys.
TEST(Sp61Tables, RowsAreThoseOfTheSnipTables) {
    // The SNiP table is one flat array stored row by row, so (i + 1) * NormTableCols is column 0
    // of row i + 1; its row 0 is stepped over.
    for (const Sp61FluxTable* table : {&Sp61Table2, &Sp61Table3, &Sp61Table4, &Sp61Table5})
        for (int i = 0; i < Sp61FluxRowCount; ++i)
            EXPECT_EQ(table->rows[i].outerDiameter, NormTableOutdoorLong[(i + 1) * NormTableCols])
                << "table " << table->number << ", row " << i;
}

TEST(Sp61Tables, RegionalFactorsAreTable13) {
    const CsvRows csv = ReadCsv("table13_regional_factor.csv");
    ASSERT_EQ(csv.size(), static_cast<std::size_t>(Sp61RegionCount + 1));
    EXPECT_EQ(csv[0], (std::vector<std::string>{"code", "region", "outdoor", "indoor"}));
    for (int i = 0; i < Sp61RegionCount; ++i) {
        const Sp61RegionRow& row = Sp61Table13[i];
        SCOPED_TRACE(row.code);
        // A row's position must equal its enumerator's value, so a region has to be added at the
        // same place in the enum, the table and the file.
        EXPECT_EQ(row.region, static_cast<Sp61Region>(i));
        EXPECT_EQ(csv[i + 1][0], row.code);
        EXPECT_EQ(csv[i + 1][1], row.name);
        EXPECT_EQ(row.outdoor, Number(csv[i + 1][2]));
        EXPECT_EQ(row.indoor, Number(csv[i + 1][3]));
    }
}

TEST(Sp61Tables, SupportFactorsAreTableB1) {
    const CsvRows csv = ReadCsv("tableB1_support_factor.csv");
    ASSERT_EQ(csv.size(), static_cast<std::size_t>(Sp61SupportsCount + 1));
    EXPECT_EQ(csv[0], (std::vector<std::string>{"code", "supports", "K_DN_below_150", "K_DN_150_and_over"}));
    // The step is also written into the file's column headings, so the constant and the meaning of
    // the two factor columns have to change together.
    EXPECT_EQ(Sp61SupportStepBore, 150);
    for (int i = 0; i < Sp61SupportsCount; ++i) {
        const Sp61SupportRow& row = Sp61TableB1[i];
        SCOPED_TRACE(row.code);
        EXPECT_EQ(row.supports, static_cast<Sp61Supports>(i));
        EXPECT_EQ(csv[i + 1][0], row.code);
        EXPECT_EQ(csv[i + 1][1], row.name);
        EXPECT_EQ(row.belowStepBore, Number(csv[i + 1][2]));
        EXPECT_EQ(row.fromStepBore, Number(csv[i + 1][3]));
    }
}

TEST(Sp61Tables, OuterCoefficientsAreTableB2) {
    const CsvRows csv = ReadCsv("tableB2_outer_alpha.csv");
    // The file holds the heading, two indoor rows and then one row for each wind, which is why the
    // winds start at index 3.
    ASSERT_EQ(csv.size(), static_cast<std::size_t>(2 + Sp61WindCount + 1));
    EXPECT_EQ(csv[0], (std::vector<std::string>{"placement", "condition", "alpha_W_per_m2K"}));
    EXPECT_EQ(csv[1][0] + " " + csv[1][1], "indoor low emissivity cover (metal)");
    EXPECT_EQ(Sp61AlphaIndoorsMetalCover, Number(csv[1][2]));
    EXPECT_EQ(csv[2][0] + " " + csv[2][1], "indoor high emissivity cover (non-metal)");
    EXPECT_EQ(Sp61AlphaIndoorsNonMetalCover, Number(csv[2][2]));
    for (int i = 0; i < Sp61WindCount; ++i) {
        const Sp61WindRow& row = Sp61TableB2Outdoors[i];
        EXPECT_EQ(row.wind, static_cast<Sp61Wind>(i));
        // The row is found by position and confirmed by its words: placement and condition joined
        // must name the wind's own speed, as in "outdoor wind 10 m/s".
        EXPECT_EQ(csv[i + 3][0] + " " + csv[i + 3][1],
                  "outdoor wind " + std::to_string(row.metresPerSecond) + " m/s");
        EXPECT_EQ(row.alpha, Number(csv[i + 3][2])) << row.metresPerSecond << " m/s";
    }
}

} // namespace
