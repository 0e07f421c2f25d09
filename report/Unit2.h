#pragma once

#include "report_page.h"

// The report form: the A4 page of the calculation report with its elements by name, never shown. Its
// owner fills it and lays out its sheets: the main window, for as long as the window lives.
class TForm2 {
  public:
    TForm2();
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;

    ReportPage QuickRep1;

    ReportElement* QRImage1;
    ReportElement* QRLabel1;
    ReportElement* QRLabel2;
    ReportElement* QRDate;
    ReportElement* QRSysData1;
    ReportElement* QRLabel3;
    ReportElement* QRRegName;
    ReportElement* QRLabel9;
    // The title block the engineer fills in.
    ReportElement* QRObject;
    ReportElement* QRAuthor;
    ReportElement* QRTitleDate;
    ReportElement* QRLabel4;
    ReportElement* QRLabel7;
    ReportElement* QRCon;
    ReportElement* QRStat;
    ReportElement* QRLabel8;
    ReportElement* QRType;
    ReportElement* QRLabel5;
    ReportElement* QRN1;
    ReportElement* QRD1;
    ReportElement* QRN2;
    ReportElement* QRD2;
    ReportElement* QRN3;
    ReportElement* QRD3;
    ReportElement* QRN4;
    ReportElement* QRD4;
    ReportElement* QRN5;
    ReportElement* QRD5;
    ReportElement* QRN6;
    ReportElement* QRD6;
    ReportElement* QRN7;
    ReportElement* QRD7;
    ReportElement* QRN8;
    ReportElement* QRD8;
    ReportElement* QRN9;
    ReportElement* QRD9;
    ReportElement* QRLabel6;
    ReportElement* QRResName;
    ReportElement* QRRes;
    ReportElement* QRQDir;
    ReportElement* QRResQDir;
    ReportElement* QRQReDir;
    ReportElement* QRResQReDir;
    /// What the calculation warns of (a channel too small), and a thickness of the engineer's own checked.
    ReportElement* QRWarning;
    ReportElement* QRCheck;
    static constexpr int CylinderRows = 6;
    ReportElement* QRCylHead;
    ReportElement* QRCylNote;
    ReportElement* QRCylN1;
    ReportElement* QRCylD1;
    ReportElement* QRCylN2;
    ReportElement* QRCylD2;
    ReportElement* QRCylN3;
    ReportElement* QRCylD3;
    ReportElement* QRCylN4;
    ReportElement* QRCylD4;
    ReportElement* QRCylN5;
    ReportElement* QRCylD5;
    ReportElement* QRCylN6;
    ReportElement* QRCylD6;
    ReportElement* QRLabel19;
    ReportElement* QRLabel15;
    ReportElement* QRImage2;
    ReportElement* QRLabel16;
    ReportElement* QRLabel17;
    ReportElement* QRLabel18;
    /// Under the second logo: the program, its version and the norm followed, on every sheet.
    ReportElement* QRProgram;
};
