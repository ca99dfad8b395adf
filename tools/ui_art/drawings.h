#pragma once

namespace art {

class ArtWriter;

// The computer icons of the easy, normal and strong players, in that order.
inline constexpr int kFirstComputerIcon = 240;

void DrawDice(ArtWriter& out);
void DrawPieces(ArtWriter& out);
void DrawMarkers(ArtWriter& out);
void DrawCards(ArtWriter& out);
void DrawStartPictures(ArtWriter& out);
void DrawHighScorePicture(ArtWriter& out);
void DrawToolbarIcons(ArtWriter& out);
void DrawAppIcons(ArtWriter& out);
void DrawComputerIcons(ArtWriter& out);

} // namespace art
