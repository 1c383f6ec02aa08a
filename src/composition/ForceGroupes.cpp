/*
 * Measures how strongly each reference group of stars shows around a palace and leaves the results
 * in the composition state for later readers. RelevePresences scans the four palaces given by
 * PalaisExamines and keeps, for each star number, the brightness of its first natal entry, with
 * barres counted at brightness 0. RedigeForceGroupes clears every group result, scores each group
 * from that table and writes one sentence per group at 50 % or more. It then picks the dominant
 * profile and reads its description in the palace through LisDansPalais.
 */
#include "composition/ForceGroupes.h"

#include "composition/CodesPalais.h"
#include "composition/LecturePalais.h"
#include "drawing/AidesTexte.h"
#include "shared/Arithmetique.h"
#include "shared/Palais.h"
#include "shared/TablesAstres.h"
#include "shared/VueTheme.h"

#include <array>

namespace composition
{

namespace
{

// Le groupe 28 n'est jamais mesuré : il réunit les deux barres, dont BarreGroupe rend compte.
constexpr int kGroupeNonMesure = 28;
constexpr int kProfils = 9;
// Distinct from 0, which marks a barre that is present but carries no brightness.
constexpr int kAbsent = -1;

// Brillance de la première entrée de chaque astre dans les palais examinés, kAbsent sinon ;
// les barres (99, 105) ont la brillance 0.
using Presences = std::array<int, 115>;

// Only the first brightness seen is kept, so scan order decides: earlier ranks of PalaisExamines
// come before later ones, and primaries before secondaries before tertiaries. Numbers outside 1 to
// 114 are ignored.
void Note(Presences& presences, int astre, int brillance)
{
    if (astre >= 1 && astre <= 114 && presences[static_cast<std::size_t>(astre)] == kAbsent)
        presences[static_cast<std::size_t>(astre)] = brillance;
}

// BarreGroupe is only raised here, never cleared, so the caller resets it. A later examined palace
// overrides an earlier one, and Néant is tested after Coupe, so a palace covered by both gives 2.
Presences RelevePresences(const VueTheme& ctx, int NumPalais, int& BarreGroupe)
{
    Presences presences;
    presences.fill(kAbsent);
    const std::array<int, 4> examines = PalaisExamines(NumPalais);
    for (std::size_t rang = 0; rang < examines.size(); ++rang)
    {
        const int q = examines[rang];
        const TypePalais& p = ctx.palais.TabPalais(q);
        for (int slot = 1; slot <= 2; ++slot)
            if (p.AstresPrimaires(slot) > 0)
                Note(presences, p.AstresPrimaires(slot), p.BrillancesPrimaires(slot));
        // Les groupes disent le caractère : les copies de l'année d'étude n'y comptent pas.
        for (int i = 1; i <= TypePalais::kLignes; ++i)
        {
            if (p.AstresSecondaires(i) > 0 && p.AnnuelsSecondaires(i) == 0)
                Note(presences, p.AstresSecondaires(i), p.BrillancesSecondaires(i));
            if (p.AstresTertiaires(i) > 0 && p.AnnuelsTertiaires(i) == 0)
                Note(presences, p.AstresTertiaires(i), p.BrillancesTertiaires(i));
        }
        const bool coupe = BarreCouvre(ctx.astres.PalaisBarreCoupe, q);
        const bool neant = BarreCouvre(ctx.astres.PalaisBarreNeant, q);
        if (coupe)
            Note(presences, 99, 0);
        if (neant)
            Note(presences, 105, 0);
        // L'opposé apporte ses barres aux groupes mais ne marque pas le palais.
        if (rang == 1)
            continue;
        if (coupe)
            BarreGroupe = 1;
        if (neant)
            BarreGroupe = 2;
    }
    return presences;
}

QString Pourcentage(double valeur)
{
    return QString::number(arith::CInt(valeur));
}

QString Marque(const VueTheme& ctx, QString texte)
{
    return dessin::MarqueNomsAstresRtf(ctx, texte);
}

} // namespace

// Every result field is cleared first, so an out-of-range palace leaves all zeros and returns only
// the paragraph break, never a previous chart's values.
QString RedigeForceGroupes(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                           int /*NumSecteur*/, int NumPalais)
{
    etat.PctGroupe.remplit(0);
    etat.BrillanceGroupe.remplit(0);
    etat.GroupesActifs.clear();
    etat.ProfilDominant.clear();
    etat.BarreGroupe = 0;
    etat.PctGroupeDominant = 0;
    etat.GroupeDominant = 0;
    if (NumPalais < 1 || NumPalais > 12)
        return QStringLiteral("\\par ");

    const Presences presences = RelevePresences(ctx, NumPalais, etat.BarreGroupe);
    QString texte;
    for (const LigneGroupe& groupe : reference.groupes)
    {
        const int k = groupe.numordre;
        // Une ligne hors des 35 groupes n'a pas de case où ranger sa mesure.
        if (k == kGroupeNonMesure || k < 1 || k > EtatComposition::kGroupes)
            continue;
        // Marks stars already counted, so a star listed twice in a group counts once. The
        // percentage still divides by the full list length, with zeros and repeats included.
        std::array<bool, 115> comptes{};
        int presents = 0;
        int brillance = 0;
        for (int astre : groupe.astres)
        {
            const auto i = static_cast<std::size_t>(astre);
            if (astre == 0 || comptes[i] || presences[i] == kAbsent)
                continue;
            comptes[i] = true;
            ++presents;
            // A barre counts as present but adds nothing to the brightness. Every other star adds
            // brightness − 2: brightnesses 4 and 1 give 2 + (−1) = 1.
            if (presences[i] != 0)
                brillance += presences[i] - 2;
        }
        etat.BrillanceGroupe(k) = brillance;
        // Example: 3 stars present out of a 4-star list gives 3 / 4 × 100 = 75. The value is
        // stored before the 50 % cut, so weaker groups still compete for the dominant profile.
        const int pct = groupe.astres.isEmpty()
                            ? 0
                            : static_cast<int>(arith::CInt(static_cast<double>(presents) /
                                                           static_cast<double>(groupe.astres.size()) * 100));
        etat.PctGroupe(k) = pct;
        if (pct < 50)
            continue;
        etat.GroupesActifs += QStringLiteral("G") + QString::number(k) + QStringLiteral(",");
        texte += QStringLiteral("Groupe {\\b ") + groupe.Nom.trimmed() +
                 QStringLiteral("} : s'exprime à {\\b ") + QString::number(pct) +
                 QStringLiteral("%} de sa force.");
        // Only groups with a bound set in the reference get an intensity. A negative sum is
        // measured against BrillanceMin, and a zero or positive one against BrillanceMax.
        if (groupe.BrillanceMin != 0 || groupe.BrillanceMax != 0)
        {
            if (brillance < 0 && groupe.BrillanceMin < 0)
                texte += QStringLiteral(" Éteint à {\\b ") +
                         Pourcentage(brillance / groupe.BrillanceMin * 100) + QStringLiteral("%}");
            else if (brillance >= 0 && groupe.BrillanceMax > 0)
                texte += QStringLiteral(" Brillant à {\\b ") +
                         Pourcentage(brillance / groupe.BrillanceMax * 100) + QStringLiteral("%}");
        }
        texte += QStringLiteral("\\par ");
    }

    // Strict comparison starting from 0: ties go to the lower group number, and a profile at 0 %
    // never wins, which leaves GroupeDominant at 0.
    for (int k = 1; k <= kProfils; ++k)
        if (etat.PctGroupe(k) > etat.PctGroupeDominant)
        {
            etat.PctGroupeDominant = etat.PctGroupe(k);
            etat.GroupeDominant = k;
        }
    // Aucun profil présent : pas de profil, plutôt que celui d'un thème précédent.
    if (const LigneGroupe* dominant = reference.groupeALaPosition(etat.GroupeDominant))
    {
        // The dominant group's brightness sum travels with the source. An Éclat condition without
        // its own star reads it as degree 3 when positive, 1 when negative and 2 when zero.
        const SourceTexte groupe{SourceTexte::Sorte::Groupe, 0, etat.BrillanceGroupe(etat.GroupeDominant)};
        etat.ProfilDominant =
            QStringLiteral("{\\par\\par\\fs28 Votre profil dominant est : {\\fs36\\b ") + dominant->Nom +
            QStringLiteral("} \\par\\par\\fs24 ") +
            Marque(ctx, LisDansPalais(ctx, reference, etat, dominant->Description, groupe, NumPalais));
        if (!dominant->DescripMeta.isNull())
            etat.ProfilDominant +=
                QStringLiteral(" \\par\\par {\\b Aspects Métaphysiques du groupe : }\\par\\par ") +
                Marque(ctx, LisDansPalais(ctx, reference, etat, dominant->DescripMeta, groupe, NumPalais));
        etat.ProfilDominant += QStringLiteral("\\par\\par\\par}");
    }
    return texte + QStringLiteral("\\par ");
}

} // namespace composition
