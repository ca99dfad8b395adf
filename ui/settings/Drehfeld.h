#pragma once

#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

// A number field with arrows: typing takes any digits, so that a number out of range reaches the
// page's check and its message; the arrows stay within their own range.
class CDrehfeld : public QSpinBox {
public:
    CDrehfeld(int spinMin, int spinMax, QWidget* parent = nullptr)
        : QSpinBox(parent), m_spinMin(spinMin), m_spinMax(spinMax) {
        setRange(0, kTypingMax);
        setAlignment(Qt::AlignRight);
        setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    }

    QString Entry() const { return lineEdit()->text(); }
    void SetEntry(int value) { setValue(value); }
    QLineEdit* Edit() const { return lineEdit(); }

    void stepBy(int steps) override {
        setValue(std::clamp(value() + steps, m_spinMin, m_spinMax));
        selectAll();
    }

protected:
    StepEnabled stepEnabled() const override {
        StepEnabled enabled = StepNone;
        if (value() < m_spinMax)
            enabled |= StepUpEnabled;
        if (value() > m_spinMin)
            enabled |= StepDownEnabled;
        return enabled;
    }

private:
    static constexpr int kTypingMax = 999;
    int m_spinMin;
    int m_spinMax;
};
