#pragma once

#include "core/KontorixDoc.h"

// The help topic of an open dialog, held while its model lives. Closing gives back the topic
// that was there before, so a dialog opened from another one leaves that one's topic behind.
class CHelpContext {
public:
    CHelpContext(CKontorixDoc& doc, int context) : m_doc(doc), m_previous(doc.helpContext) {
        doc.helpContext = context;
    }
    ~CHelpContext() { m_doc.helpContext = m_previous; }
    CHelpContext(const CHelpContext&) = delete;
    CHelpContext& operator=(const CHelpContext&) = delete;

private:
    CKontorixDoc& m_doc;
    int m_previous;
};
