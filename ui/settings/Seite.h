#pragma once

#include "models/Einstellungen.h"

#include <QWidget>
#include <optional>

class QLineEdit;

// One page of the settings sheet. It reads the game when it is first shown and writes back
// when it is left; a page never shown writes nothing.
class CSeite : public QWidget {
public:
    CSeite(CKontorixDoc& doc, ESeite which, QWidget* parent = nullptr)
        : QWidget(parent), m_doc(doc), m_which(which) {}

    ESeite Which() const { return m_which; }
    // Fills the controls the first time; every time the page's help topic holds.
    void Enter() {
        if (!m_filled)
            Fill();
        m_filled = true;
        m_doc.helpContext = PageHelpContext(m_which);
    }
    // The refusal when a field cannot be taken; nothing of the page is written then.
    std::optional<CSeitenfehler> Leave() { return m_filled ? Store() : std::nullopt; }
    // The number field a refusal names.
    virtual QLineEdit* Field(int index) const = 0;

protected:
    virtual void Fill() = 0;
    virtual std::optional<CSeitenfehler> Store() = 0;

    QString Text(int offset) const { return QString::fromStdString(m_doc.LoadText(offset)); }

    CKontorixDoc& m_doc;

private:
    ESeite m_which;
    bool m_filled = false;
};
