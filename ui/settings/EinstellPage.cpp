/*
 * Builds the settings page's check boxes and message-font row, and moves values between them and
 * the document. Fill reads a CEinstellSeite from the document into the boxes, and Store writes the
 * boxes back through one. The switches and message boxes match the page's arrays by index, so
 * their texts must follow one another from the first offset. The font works differently:
 * ChooseFont writes it straight to the document, and ShowFont only copies its face into the
 * read-only field.
 */
#include "ui/settings/EinstellPage.h"

#include "core/texts/Einstellungen.h"
#include "ui/app/PlainLabel.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

CEinstellPage::CEinstellPage(CKontorixDoc& doc, QWidget* parent)
    : CSeite(doc, ESeite::Einstellungen, parent), m_font(new QLineEdit) {
    auto* general = new QGroupBox(Text(kOffsetGeneralSettings));
    auto* generalLayout = new QVBoxLayout(general);
    for (size_t i = 0; i < m_switches.size(); ++i) {
        // The labels follow one another from kOffsetNegotiatesEagerly, one for each switch, in the
        // order of page.switches.
        m_switches[i] = new QCheckBox(Text(kOffsetNegotiatesEagerly + static_cast<int>(i)));
        generalLayout->addWidget(m_switches[i]);
    }

    auto* fontLabel = PlainLabel(Text(kOffsetMessageFont));
    m_font->setReadOnly(true);
    // The label's key goes to the button beside the field; the field is named after it too.
    m_font->setAccessibleName(
        fontLabel->text().remove(QRegularExpression(QStringLiteral("&(?!&)"))));
    auto* change = new QPushButton(Text(kOffsetChange));
    connect(change, &QPushButton::clicked, this, &CEinstellPage::ChooseFont);
    fontLabel->setBuddy(change);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_font, 1);
    fontRow->addWidget(change);

    auto* messages = new QGroupBox(Text(kOffsetShowMessageWhen));
    auto* messageLayout = new QVBoxLayout(messages);
    for (size_t i = 0; i < m_messages.size(); ++i) {
        m_messages[i] = new QCheckBox(Text(kOffsetFirstMessageSwitch + static_cast<int>(i)));
        messageLayout->addWidget(m_messages[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(general);
    layout->addWidget(fontLabel);
    layout->addLayout(fontRow);
    layout->addWidget(messages);
    layout->addStretch(1);
}

void CEinstellPage::Fill() {
    const CEinstellSeite page = CEinstellSeite::From(m_doc);
    for (size_t i = 0; i < m_switches.size(); ++i)
        m_switches[i]->setChecked(page.switches[i]);
    for (size_t i = 0; i < m_messages.size(); ++i)
        m_messages[i]->setChecked(page.messages[i]);
    ShowFont();
}

std::optional<CSeitenfehler> CEinstellPage::Store() {
    CEinstellSeite page;
    for (size_t i = 0; i < m_switches.size(); ++i)
        page.switches[i] = m_switches[i]->isChecked();
    for (size_t i = 0; i < m_messages.size(); ++i)
        page.messages[i] = m_messages[i]->isChecked();
    page.Store(m_doc);
    // Store never refuses, since nothing on this page can be out of range.
    return std::nullopt;
}

void CEinstellPage::ShowFont() {
    m_font->setText(QString::fromStdString(m_doc.messageFont.face));
}

// The font goes into the game at once, whatever becomes of the sheet.
void CEinstellPage::ChooseFont() {
    const CSchrift& current = m_doc.messageFont;
    QFont font(QString::fromStdString(current.face));
    // The size is kept in tenths of a point, so 105 gives 10.5 pt.
    font.setPointSizeF(current.size / 10.0);
    // The weight is clamped to 100..900 before the cast to QFont::Weight.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(current.weight, 100, 900)));
    font.setItalic(current.italic != 0);
    QFontDialog dialog(font, this);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QFont chosen = dialog.selectedFont();
    SetMessageFont(m_doc, chosen.family().toStdString(),
                   static_cast<int>(chosen.pointSizeF() * 10 + 0.5), chosen.weight(),
                   chosen.italic());
    ShowFont();
}
