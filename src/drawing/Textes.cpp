/*
 * Writes text on a ControlePage by driving its shared cursor state: CurrentX, CurrentY and
 * MarginLeft. The Inscrit functions turn percentage coordinates into positions with PositionX and
 * PositionY. Left-aligned ones go through EcritAvecMarge, so that wrapped lines start under the
 * text's own left edge. The right and centred ones leave the margins alone. The Ecrit label
 * functions place text at unconverted coordinates from an anchor and then put back the cursor and
 * margin they found, so a running text continues where it was. EcritTexteEncadre measures a shaded
 * RTF box, moves to a new sheet if it does not fit, then draws it and advances below it.
 */
#include "drawing/Textes.h"

#include "drawing/PagePourcent.h"

namespace dessin
{

namespace
{

// Écrit le texte en (debut, y) avec la marge gauche à `marge`, puis remet la marge au repos.
void EcritAvecMarge(ControlePage& planche, double debut, double y, double marge, const QString& texte)
{
    // The margin is set before Text so that wrapped lines return to `marge` rather than to the
    // page margin; RemetMargeGauche only runs after the whole text is written.
    planche.CurrentX = debut;
    planche.CurrentY = y;
    planche.MarginLeft = marge;
    planche.Text(texte);
    RemetMargeGauche(planche);
}

enum class Ancrage
{
    Gauche,
    Centre,
    Droite,
};

enum class Genre
{
    Simple,
    Riche,
};

// Les six étiquettes en twips : S est le début de la première ligne.
void EcritEtiquette(ControlePage& planche, double x, double y, const QString& texte, Ancrage ancrage,
                    Genre genre)
{
    // Saved so the label leaves no trace on the surrounding flowing text; all three are written
    // back after writing.
    const double courantX = planche.CurrentX;
    const double courantY = planche.CurrentY;
    const double marge = planche.MarginLeft;

    // La largeur est celle de la chaîne passée telle quelle, mots de contrôle compris.
    const double largeur = planche.TextWidth(texte);
    // With x = 5000 and a width of 1200: Gauche starts at 5000, Centre at 4400, Droite at 3800.
    const double debut = ancrage == Ancrage::Gauche   ? x
                         : ancrage == Ancrage::Centre ? x - largeur / 2
                                                      : x - largeur;
    // Seul le texte simple centré garde la marge de la page pour ses lignes suivantes.
    if (!(ancrage == Ancrage::Centre && genre == Genre::Simple))
        planche.MarginLeft = debut;
    planche.CurrentX = debut;
    planche.CurrentY = y;
    // Riche strings go through TextRTF, the others through Text, with the same start position and
    // margin handling.
    if (genre == Genre::Riche)
        planche.TextRTF(texte);
    else
        planche.Text(texte);

    // Restored even when MarginLeft was never changed, which is the centred simple case.
    planche.CurrentX = courantX;
    planche.CurrentY = courantY;
    planche.MarginLeft = marge;
}

} // namespace

void InscritTexte(ControlePage& planche, double x, double y, const QString& texte, double decalage)
{
    // Only the first line is shifted by `decalage`; the margin stays at `gauche`, so with gauche =
    // 2000 and decalage = 300 the first line starts at 2300 and later lines at 2000.
    const double gauche = PositionX(planche, x);
    EcritAvecMarge(planche, gauche + decalage, PositionY(planche, y), gauche, texte);
}

void InscritTexteCentreColonne(ControlePage& planche, double x, double y, const QString& texte)
{
    // Free space left in a 25% column: with a printable width of 10000 the column is 2500, and a
    // text of 1000 leaves 1500, so it starts 750 after the column edge. A text wider than the
    // column gives a negative value and starts left of the column.
    const double place = 25.0 * LargeurImprimable(planche) / 100.0 - planche.TextWidth(texte);
    const double gauche = PositionX(planche, x);
    EcritAvecMarge(planche, gauche + place / 2, PositionY(planche, y), gauche, texte);
}

void InscritTexteSimple(ControlePage& planche, double x, double y, const QString& texte)
{
    const double gauche = PositionX(planche, x);
    EcritAvecMarge(planche, gauche, PositionY(planche, y), gauche, texte);
}

void InscritTexteCentrePage(ControlePage& planche, double y, const QString& texte)
{
    const double largeurPage = planche.PageWidth();
    // The centred start, expressed as a percentage of the page width: a page of 12000 and a text
    // of 2000 give 5000 / 12000, about 41.7, which InscritTexte then passes to PositionX.
    const double x = 100.0 * ((largeurPage - planche.TextWidth(texte)) / 2.0) / largeurPage;
    InscritTexte(planche, x, y, texte);
}

void InscritTexteDroite(ControlePage& planche, double x, double y, const QString& texte)
{
    // The whole measured width is subtracted so the text ends at x; MarginLeft is left untouched,
    // so any wrapped line returns to the current margin.
    planche.CurrentX = PositionX(planche, x) - planche.TextWidth(texte);
    planche.CurrentY = PositionY(planche, y);
    planche.Text(texte);
}

void InscritTexteCentre(ControlePage& planche, double x, double y, const QString& texte)
{
    // Half the width is subtracted, so the first line is centred on x.
    planche.CurrentX = PositionX(planche, x) - planche.TextWidth(texte) / 2.0;
    planche.CurrentY = PositionY(planche, y);
    planche.Text(texte);
}

void PositionneTexte(ControlePage& planche, double x, double y)
{
    // The cursor is scaled by the printable size but the margin by the full page width: with x =
    // 10, a printable width of 10000 and a page width of 12000, CurrentX becomes 1000 and
    // MarginLeft 1200.
    planche.CurrentX = x * LargeurImprimable(planche) / 100.0;
    planche.CurrentY = y * HauteurImprimable(planche) / 100.0;
    planche.MarginLeft = x * planche.PageWidth() / 100.0;
}

void EcritRtfCentre(ControlePage& planche, double x, double y, const QString& texteRtf)
{
    EcritEtiquette(planche, x, y, texteRtf, Ancrage::Centre, Genre::Riche);
}

void EcritTexteCentre(ControlePage& planche, double x, double y, const QString& texte)
{
    // Only this combination keeps the page's MarginLeft while writing; every other label uses its
    // own start as the margin.
    EcritEtiquette(planche, x, y, texte, Ancrage::Centre, Genre::Simple);
}

void EcritRtfDroite(ControlePage& planche, double x, double y, const QString& texteRtf)
{
    EcritEtiquette(planche, x, y, texteRtf, Ancrage::Droite, Genre::Riche);
}

void EcritTexteDroite(ControlePage& planche, double x, double y, const QString& texte)
{
    EcritEtiquette(planche, x, y, texte, Ancrage::Droite, Genre::Simple);
}

void EcritRtfGauche(ControlePage& planche, double x, double y, const QString& texteRtf)
{
    EcritEtiquette(planche, x, y, texteRtf, Ancrage::Gauche, Genre::Riche);
}

void EcritTexteGauche(ControlePage& planche, double x, double y, const QString& texte)
{
    EcritEtiquette(planche, x, y, texte, Ancrage::Gauche, Genre::Simple);
}

void EcritTexteEncadre(ControlePage& planche, double Largeur, double Hauteur, const QString& TexteRtf)
{
    // Only the pen style is saved and restored; the brush, IndentLeft and SpaceAfter set here stay
    // in effect afterwards.
    planche.BrushColor = 0xE0E0E0;
    const int styloAvant = planche.PenStyle;
    planche.PenStyle = 5; // sans contour
    planche.IndentLeft = 100;
    planche.SpaceAfter = 0;
    // Percentages become twips: Largeur = 50 on a printable width of 10000 gives a box 5000 wide.
    const double largeur = Largeur * LargeurImprimable(planche) / 100;
    const double hauteur = Hauteur * HauteurImprimable(planche) / 100;

    // La boîte ne se coupe pas : elle passe entière à la feuille suivante, avec son titre.
    planche.TextBox(TexteRtf, planche.CurrentX, planche.CurrentY, largeur, hauteur, true, true, true);
    // Works with the height from the first TextBox call. The second call rereads CurrentX and
    // CurrentY, so it draws wherever PasseSiPasDePlace left the cursor.
    planche.PasseSiPasDePlace(planche.TextHei());
    planche.TextBox(TexteRtf, planche.CurrentX, planche.CurrentY, largeur, hauteur, true, false, true);

    // The cursor moves down by the text height, not by `hauteur`.
    planche.PenStyle = styloAvant;
    planche.CurrentY += planche.TextHei();
}

} // namespace dessin
