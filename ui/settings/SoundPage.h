#pragma once

#include "ui/settings/Seite.h"

class CFensterOberflaeche;
class CProgrammeinstellungen;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

// "Sound": each field's sound with a button to hear it, the sound switches, the background
// music and the loudness of both; a line that says so when there is no sound device.
class CSoundPage : public CSeite {
public:
    CSoundPage(CKontorixDoc& doc, CFensterOberflaeche& ui, CProgrammeinstellungen& settings,
               QWidget* parent = nullptr);

    QLineEdit* Field(int) const override { return nullptr; }
    QLabel* NoDeviceNote() const { return m_noDevice; }

private:
    void Fill() override;
    std::optional<CSeitenfehler> Store() override;
    void SelectField(int field);
    void TakeSwitches();
    void ShowDeviceNote();

    CFensterOberflaeche& m_ui;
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
    QLabel* m_noDevice;
};
