#pragma once

namespace art {

class ArtWriter;

void DrawDice(ArtWriter& out);
void DrawPieces(ArtWriter& out);
void DrawMarkers(ArtWriter& out);
void DrawCards(ArtWriter& out);
void DrawStartPictures(ArtWriter& out);
void DrawHighScorePicture(ArtWriter& out);
void DrawToolbarIcons(ArtWriter& out);
void DrawAppIcons(ArtWriter& out);

} // namespace art
