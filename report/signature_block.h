#pragma once

#include "report_page.h"

#include <QString>

#include <vector>

// The signature block that ends the report: «Разработал» and «Проверил», each with lines for the name,
// the signature and the date, the engineer of the title block written in on the first.

/// The element names of the block begin with this.
inline const QString SignatureName = QStringLiteral("Signature");

/// The block's elements from the top of the block at `top` mm, with `author` (may be empty) on the line
/// of «Разработал».
std::vector<ReportElement> SignatureBlock(const QString& author, double top);

/// The height, mm, the block takes with `author` written in.
double SignatureBlockHeight(const QString& author);
