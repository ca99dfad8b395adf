/*
 * Builds the sound page: a combo box of board fields with the chosen field's sound file, buttons
 * to change and hear that file, the sound switches, the music file and switch, two loudness
 * sliders, and a bold note for when no sound device exists. Switches, music file and per-field
 * sound files are kept in m_page, a CSoundSeite built from the game. Changing the field or leaving
 * the page first copies the switches into it. Store writes m_page back to the game and the slider
 * values to the program settings, and never refuses.
 */
#include "ui/settings/SoundPage.h"

#include "core/texts/Brett.h"
#include "core/texts/Einstellungen.h"
#include "core/texts/Klang.h"
#include "files/Programmeinstellungen.h"
#include "ui/app/FensterOberflaeche.h"
#include "ui/app/PlainLabel.h"
#include "ui/settings/Dateiwahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The slider runs from 0 to kMaxVolume, with page steps and ticks every 10.
QSlider* VolumeSlider() {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, CProgrammeinstellungen::kMaxVolume);
    slider->setPageStep(10);
    slider->setTickInterval(10);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

QHBoxLayout* VolumeRow(const QString& label, QSlider* slider) {
    auto* name = PlainLabel(label);
    name->setBuddy(slider);
    auto* row = new QHBoxLayout;
    row->addWidget(name);
    row->addWidget(slider, 1);
    return row;
}

// File names longer than kMaxFileNameLength cannot be typed.
QLineEdit* FileEdit() {
    auto* edit = new QLineEdit;
    edit->setMaxLength(kMaxFileNameLength);
    edit->setMinimumWidth(220);
    return edit;
}

} // namespace

CSoundPage::CSoundPage(CKontorixDoc& doc, CFensterOberflaeche& ui, CProgrammeinstellungen& settings,
                       QWidget* parent)
    : CSeite(doc, ESeite::Sound, parent), m_ui(ui), m_settings(settings), m_page(doc),
      m_fields(new QComboBox), m_soundFile(FileEdit()),
      m_soundOn(new QCheckBox(Text(kOffsetSoundOn))),
      m_onlyWhenBuying(new QCheckBox(Text(kOffsetSoundOnlyWhenBuying))),
      m_playFully(new QCheckBox(Text(kOffsetSoundPlayFully))), m_soundVolume(VolumeSlider()),
      m_musicFile(FileEdit()), m_musicOn(new QCheckBox(Text(kOffsetMusicOn))),
      m_musicVolume(VolumeSlider()), m_noDevice(new QLabel(Text(kOffsetNoSoundDevice))) {
    auto* sounds = new QGroupBox(Text(kOffsetFieldSound));
    auto* soundLayout = new QGridLayout(sounds);
    soundLayout->setColumnStretch(0, 1);
    auto* changeSound = new QPushButton(Text(kOffsetChange));
    auto* play = new QPushButton(Text(kOffsetPlaySound));
    soundLayout->addWidget(m_fields, 0, 0, 1, 3);
    soundLayout->addWidget(m_soundFile, 1, 0);
    soundLayout->addWidget(changeSound, 1, 1);
    soundLayout->addWidget(play, 1, 2);
    soundLayout->addWidget(m_soundOn, 2, 0, 1, 3);
    soundLayout->addWidget(m_onlyWhenBuying, 3, 0, 1, 3);
    soundLayout->addWidget(m_playFully, 4, 0, 1, 3);
    soundLayout->addLayout(VolumeRow(Text(kOffsetSoundVolume), m_soundVolume), 5, 0, 1, 3);

    auto* music = new QGroupBox(Text(kOffsetMusicGroup));
    auto* musicLayout = new QGridLayout(music);
    musicLayout->setColumnStretch(0, 1);
    auto* changeMusic = new QPushButton(Text(kOffsetChange));
    musicLayout->addWidget(m_musicFile, 0, 0);
    musicLayout->addWidget(changeMusic, 0, 1);
    musicLayout->addWidget(m_musicOn, 1, 0, 1, 2);
    musicLayout->addLayout(VolumeRow(Text(kOffsetMusicVolume), m_musicVolume), 2, 0, 1, 2);

    // The note sits above both groups; ShowDeviceNote shows or hides it.
    m_noDevice->setWordWrap(true);
    QFont bold = m_noDevice->font();
    bold.setBold(true);
    m_noDevice->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_noDevice);
    layout->addWidget(sounds);
    layout->addWidget(music);
    layout->addStretch(1);

    // Items are added before the signal is connected. Filling the empty combo box makes item 0
    // current, and this order keeps that from running SelectField.
    for (int f = 0; f < kFieldCount; ++f)
        m_fields->addItem(Text(FieldNameOffset(f)));
    connect(m_fields, &QComboBox::currentIndexChanged, this, &CSoundPage::SelectField);
    connect(changeSound, &QPushButton::clicked, this, [this] {
        const QString file = ChooseDataFile(this, m_doc, m_soundFile->text(), kOffsetWaveFileFilter,
                                            QStringLiteral("wav"));
        // An empty result leaves the entered file as it was.
        if (!file.isEmpty())
            m_soundFile->setText(file);
    });
    connect(changeMusic, &QPushButton::clicked, this, [this] {
        const QString file = ChooseDataFile(this, m_doc, m_musicFile->text(), kOffsetMidiFileFilter,
                                            QStringLiteral("mid"));
        if (!file.isEmpty())
            m_musicFile->setText(file);
    });
    // What the field will sound like, whether or not sounds are switched on.
    connect(play, &QPushButton::clicked, this, [this] {
        // The file is played as typed, without waiting for its end. The note is then updated,
        // since this attempt to play may be what shows the device to be missing.
        m_ui.PlayWave(m_soundFile->text().toStdString(), false);
        ShowDeviceNote();
    });
    ShowDeviceNote();
}

void CSoundPage::ShowDeviceNote() {
    m_noDevice->setVisible(m_ui.SoundMissing());
}

void CSoundPage::Fill() {
    {
        // The signal is blocked so that selecting the stored field does not run SelectField, which
        // would first copy the still unfilled switches and the empty file edit into m_page.
        const QSignalBlocker quiet(m_fields);
        m_fields->setCurrentIndex(m_page.Field());
    }
    m_soundFile->setText(QString::fromStdString(m_doc.fieldSounds[m_page.Field()]));
    m_soundOn->setChecked(m_page.soundOn);
    m_onlyWhenBuying->setChecked(m_page.soundOnlyWhenBuying);
    m_playFully->setChecked(m_page.soundPlayFully);
    m_musicFile->setText(QString::fromStdString(m_page.musicFile));
    m_musicOn->setChecked(m_page.backgroundMusic);
    // Loudness comes from the program settings, not from the game.
    m_soundVolume->setValue(m_settings.SoundVolume());
    m_musicVolume->setValue(m_settings.MusicVolume());
}

void CSoundPage::TakeSwitches() {
    m_page.soundOn = m_soundOn->isChecked();
    m_page.soundOnlyWhenBuying = m_onlyWhenBuying->isChecked();
    m_page.soundPlayFully = m_playFully->isChecked();
    m_page.backgroundMusic = m_musicOn->isChecked();
    m_page.musicFile = m_musicFile->text().toStdString();
}

void CSoundPage::SelectField(int field) {
    // A negative index comes when the combo box has no current item, and then there is nothing to
    // select.
    if (field < 0)
        return;
    // The switches are copied first, so m_page holds what the controls show when it receives the
    // file now in the edit and the new field; the file it returns is shown for that field.
    TakeSwitches();
    const std::string shown = m_page.SelectField(m_doc, m_soundFile->text().toStdString(), field);
    m_soundFile->setText(QString::fromStdString(shown));
}

std::optional<CSeitenfehler> CSoundPage::Store() {
    TakeSwitches();
    m_page.Store(m_doc, m_soundFile->text().toStdString());
    m_settings.SetSoundVolume(m_soundVolume->value());
    m_settings.SetMusicVolume(m_musicVolume->value());
    // Nothing on this page can be refused, which is why Field answers nullptr.
    return std::nullopt;
}
