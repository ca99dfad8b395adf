#pragma once

#include "ui/settings/Seite.h"

class COberflaeche;
class CProgrammeinstellungen;
class QCheckBox;
class QComboBox;
class QSlider;

// "Sound": each field's sound with a button to hear it, the sound switches, the background
// music and the loudness of both.
class CSoundPage : public CSeite {
public:
    CSoundPage(CKontorixDoc& doc, COberflaeche& ui, CProgrammeinstellungen& settings,
               QWidget* parent = nullptr);

    QLineEdit* Field(int) const override { return nullptr; }

private:
    void Fill() override;
    std::optional<CSeitenfehler> Store() override;
    void SelectField(int field);
    void TakeSwitches();

    COberflaeche& m_ui;
    CProgrammeinstellungen& m_settings;
    CSoundSeite m_page;
    QComboBox* m_fields;
    QLineEdit* m_soundFile;
    QCheckBox* m_soundOn;
    QCheckBox* m_onlyWhenBuying;
    QCheckBox* m_playFully;
    QSlider* m_soundVolume;
    QLineEdit* m_musicFile;
    QCheckBox* m_musicOn;
    QSlider* m_musicVolume;
};
