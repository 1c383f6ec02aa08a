/*
 * Turns each yearly copy of a star into a dated paragraph. PalaisCopieAnnuelle finds the palace
 * that holds the copy. LectureAnnuelle counts that palace's sector from the Destiny palace,
 * fetches the year text for the star and sector, reads it in that palace with LisDansPalais and
 * prefixes the study year. LecturesDeLAnnee joins the readings in the order of
 * theme::kAstresAnnuels.
 */
#include "composition/LectureAnnuelle.h"

#include "chart/astres/PlacementAstres.h"
#include "composition/CodesPalais.h"
#include "composition/LecturePalais.h"
#include "drawing/AidesTexte.h"
#include "shared/Journal.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/ResultatsTheme.h"
#include "shared/VueTheme.h"

#include <QDebug>

namespace composition
{

namespace
{

// La première lettre en minuscule, y compris dans les deux formes d'une marque de genre qui ouvre
// le texte (« [Le natif|La native] » devient « [le natif|la native] »).
QString MinusculeInitiale(QString texte)
{
    // Example: for « [Le natif|La native] voit », the L at index 1 is lowered, and so is the L
    // after the pipe, because the pipe lies before the first ].
    const qsizetype debut = texte.startsWith(u'[') ? 1 : 0;
    if (texte.size() > debut)
        texte[debut] = texte[debut].toLower();
    const qsizetype barre = debut ? texte.indexOf(u'|') : -1;
    const qsizetype fin = debut ? texte.indexOf(u']') : -1;
    if (barre > 0 && barre < fin && barre + 1 < texte.size())
        texte[barre + 1] = texte[barre + 1].toLower();
    return texte;
}

} // namespace

// Scans palaces 1 to 12 and returns the first one where PortePalais, with its last flag set, finds
// the star.
int PalaisCopieAnnuelle(const VueTheme& ctx, int numAstre)
{
    for (int p = 1; p <= 12; ++p)
        if (PortePalais(ctx.palais.TabPalais(p), numAstre, true))
            return p;
    return 0;
}

QString LectureAnnuelle(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                        int numAstre)
{
    const int P = PalaisCopieAnnuelle(ctx, numAstre);
    if (P == 0 || ctx.theme.NumPalaisDestin < 1)
        return {};
    // Sector 1 is the Destiny palace. A copy in palace 3 with Destiny at 5 gives (3 − 5 + 12) % 12
    // + 1 = 11.
    const int secteur = (P - ctx.theme.NumPalaisDestin + 12) % 12 + 1;
    const LigneAspect* ligne = reference.texteAnnuel(numAstre, secteur);
    if (ligne == nullptr || ligne->Description.trimmed().isEmpty())
    {
        qCWarning(journal::composition)
            << "Données : pas de texte de l'année pour l'astre" << numAstre << "en secteur" << secteur;
        return {};
    }
    // Le texte se lit d'abord dans le palais (ses conditions, le côté de ses axes), puis se date.
    const QString lu =
        LisDansPalais(ctx, reference, etat, ligne->Description, SourceRegle(*ligne), P).trimmed();
    // A text whose sentences were all dropped yields nothing, rather than a bare date.
    if (lu.isEmpty())
        return {};
    QString date = QStringLiteral("En ") + QString::number(ctx.calendrier.AnneeEtudeChin) +
                   QStringLiteral(", ") + MinusculeInitiale(lu);
    return dessin::MarqueNomsAstresRtf(ctx, date);
}

QString LecturesDeLAnnee(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat)
{
    QString texte;
    for (int numAstre : theme::kAstresAnnuels)
    {
        const QString lecture = LectureAnnuelle(ctx, reference, etat, numAstre);
        if (!lecture.isEmpty())
            texte += lecture + QStringLiteral("\\par\\par ");
    }
    return texte;
}

} // namespace composition
