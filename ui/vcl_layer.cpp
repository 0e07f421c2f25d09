#include "vcl_layer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

namespace {

constexpr const char* HintProperty = "kvarsetHint";
constexpr const char* ShowHintProperty = "kvarsetShowHint";

void UpdateToolTip(QWidget* control) {
    const bool show = control->property(ShowHintProperty).toBool();
    QString tip = show ? control->property(HintProperty).toString() : QString();
    // An edit too narrow for its text offers the whole text, above the hint it may carry.
    if (const auto* edit = qobject_cast<const TEdit*>(control); edit != nullptr && edit->TextOverflows())
        tip = tip.isEmpty() ? edit->text() : edit->text() + QLatin1Char('\n') + tip;
    control->setToolTip(tip);
}

// Space, or Enter on the main keys or the keypad: what presses a focused control that is not a field.
bool IsPressKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    return modifiers == Qt::NoModifier &&
           (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

// The focus of a control that shows no frame of its own: a dotted frame in its caption's colour, plain
// enough to see on a plate's bevel and on a picture.
void DrawFocusFrame(QPainter& painter, const QWidget* control, const QColor& colour) {
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(control->rect().adjusted(0, 0, -1, -1));
}

// A click is a release of the left button over the control that was pressed.
bool IsClick(const QWidget* control, const QMouseEvent* event) {
    return event->button() == Qt::LeftButton && control->rect().contains(event->position().toPoint());
}

} // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::paintEvent(QPaintEvent* /*event*/) {
    // Drawn here rather than by QLabel, which drops trailing blanks of a right-aligned caption:
    // the menu's captions are placed by theirs.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    int flags = static_cast<int>(alignment()) | Qt::TextIncludeTrailingSpaces;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    painter.drawText(contentsRect(), flags, text());
    if (hasFocus())
        DrawFocusFrame(painter, this, palette().color(foregroundRole()));
}

void TLabel::keyPressEvent(QKeyEvent* event) {
    if (IsPressKey(event)) {
        if (!event->isAutoRepeat())
            emit Click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    emit MouseMove();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (IsClick(this, event))
        emit Click();
}

TPanel::TPanel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    setIndent(0);
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        FitFontToText();
        UpdateToolTip(this);
    });
}

int TEdit::TextRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // QLineEdit keeps two pixels free at each side of its text.
    return contents.width() - margins.left() - margins.right() - 4;
}

bool TEdit::TextOverflows() const {
    return QFontMetrics(font()).horizontalAdvance(text()) > TextRoom();
}

void TEdit::FitFontToText() {
    // A long number in a narrow field takes a smaller face rather than show only its beginning, which
    // would read as another, smaller number. The designed face is the one the edit had first.
    if (designedPixels_ <= 0)
        designedPixels_ = font().pixelSize();
    if (designedPixels_ <= 0)
        return;
    constexpr int SmallestPixels = 8;
    QFont face = font();
    for (int size = designedPixels_; size >= SmallestPixels; --size) {
        face.setPixelSize(size);
        if (QFontMetrics(face).horizontalAdvance(text()) <= TextRoom())
            break;
    }
    if (face.pixelSize() != font().pixelSize())
        setFont(face);
}

void TEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    FitFontToText();
    UpdateToolTip(this);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (IsClick(this, event))
        emit Click();
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier) != 0;
    if (altDown || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)) {
        emit DropDown();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        emit KeyUp();
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    pictureFile_.clear();
    update();
}

void TImage::SetPictureFile(const QString& path) {
    picture_ = QPixmap();
    pictureFile_ = path;
    update();
}

const QPixmap& TImage::Picture() const {
    if (!pictureFile_.isEmpty()) {
        picture_.load(pictureFile_);
        pictureFile_.clear();
    }
    return picture_;
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
    const QPixmap& picture = Picture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    const QSize size = picture.deviceIndependentSize().toSize();
    painter.drawPixmap(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), picture);
    // The tiles are pictures on coloured grounds: a broad white frame with a dotted line inside it
    // shows on all of them.
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void TImage::keyPressEvent(QKeyEvent* event) {
    if (IsPressKey(event)) {
        if (!event->isAutoRepeat())
            emit Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    emit MouseMove();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (IsClick(this, event))
        emit Click();
}

void SetHint(QWidget* control, const QString& hint) {
    control->setProperty(HintProperty, hint);
    UpdateToolTip(control);
}

void SetShowHint(QWidget* control, bool show) {
    control->setProperty(ShowHintProperty, show);
    UpdateToolTip(control);
}

QString HintOf(const QWidget* control) {
    return control->property(HintProperty).toString();
}
