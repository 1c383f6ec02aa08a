#include "composition/LecturePalais.h"

#include "composition/CodesPalais.h"
#include "composition/DescriptionAstre.h"
#include "shared/Contexte.h"
#include "shared/MarquesAxes.h"

#include <QRegularExpression>
#include <QStringTokenizer>

namespace composition
{

namespace
{

int RangAstre(const Contexte& ctx, int numAstre)
{
    if (numAstre < 1 || numAstre > TablesAstres::kNombre)
        return 1;
    switch (HierarchieAstre(ctx.astres.reference().fiches(numAstre).Hierarchie).rang())
    {
    case RangHierarchie::Primaire:
        return 3;
    case RangHierarchie::Secondaire:
        return 2;
    default:
        return 1;
    }
}

bool AstreNatal(const TypePalais& p, int numAstre)
{
    for (int i = 1; i <= TypePalais::kLignes; ++i)
        if (p.AstresPrimaires(i) == numAstre)
            return true;
    return PortePalais(p, numAstre, false);
}

// Le palais où l'astre se tient autour de NumPalais (lui-même, l'opposé, les trigones), 0 ailleurs.
int PalaisDeLAstre(const Contexte& ctx, int numAstre, int NumPalais)
{
    if (numAstre < 1 || numAstre > TablesAstres::kNombre || NumPalais < 1 || NumPalais > 12)
        return 0;
    for (int q : PalaisExamines(NumPalais))
        if (AstreNatal(ctx.palais.TabPalais(q), numAstre))
            return q;
    return 0;
}

// Degré d'éclat de l'astre là où il se tient (1 à 5), 0 quand il n'est pas autour du palais.
int DegreAutour(const Contexte& ctx, int numAstre, int NumPalais)
{
    const int q = PalaisDeLAstre(ctx, numAstre, NumPalais);
    return q ? ctx.astres.reference().fiches(numAstre).Brillances(q) : 0;
}

double PoidsEclat(int degre)
{
    return degre >= 3 ? 1.5 : degre == 1 ? 0.5 : 1.0;
}

} // namespace

QHash<QString, int> ChoisitCotes(const Contexte& ctx, const QVector<AffirmationAxe>& affirmations,
                                 int NumPalais, QHash<QString, std::pair<double, double>>* partages)
{
    QHash<QString, int> cotes;
    if (NumPalais < 1 || NumPalais > 12)
        return cotes;
    // L'astre primaire le plus brillant ; un palais sans astre majeur se lit par ceux d'en face.
    const TypePalais* porteur = &ctx.palais.TabPalais(NumPalais);
    if (porteur->AstresPrimaires(1) == 0)
        porteur = &ctx.palais.TabPalais((NumPalais + 5) % 12 + 1);
    int phare = 0;
    int eclatPhare = -1;
    for (int i = 1; i <= 2; ++i)
        if (porteur->AstresPrimaires(i) > 0 && porteur->BrillancesPrimaires(i) > eclatPhare)
        {
            phare = porteur->AstresPrimaires(i);
            eclatPhare = porteur->BrillancesPrimaires(i);
        }

    QStringList ordre;
    for (const AffirmationAxe& a : affirmations)
        if (!ordre.contains(a.axe))
            ordre << a.axe;
    for (const QString& axe : ordre)
    {
        int primaire = 0;
        int cotePhare = 0;
        bool phareDivise = false;
        double plus = 0;
        double moins = 0;
        for (const AffirmationAxe& a : affirmations)
        {
            if (a.axe != axe)
                continue;
            if (a.sorte == 1 && primaire == 0)
                primaire = a.cote;
            if (a.numAstre == phare && phare > 0)
            {
                phareDivise = phareDivise || (cotePhare != 0 && cotePhare != a.cote);
                cotePhare = a.cote;
            }
            const double poids =
                RangAstre(ctx, a.numAstre) * PoidsEclat(DegreAutour(ctx, a.numAstre, NumPalais));
            (a.cote > 0 ? plus : moins) += poids;
        }
        if (primaire != 0)
            cotes.insert(axe, primaire);
        else if (cotePhare != 0 && !phareDivise)
            cotes.insert(axe, cotePhare);
        else if (moins == 0 || plus >= 1.5 * moins)
            cotes.insert(axe, 1);
        else if (plus == 0 || moins >= 1.5 * plus)
            cotes.insert(axe, -1);
        else
        {
            cotes.insert(axe, 0);
            if (partages)
                partages->insert(axe, {plus, moins});
        }
    }
    return cotes;
}

QString PhraseEquilibre(const LigneAxe& axe, double poidsPlus, double poidsMoins)
{
    QString libelle = axe.Libelle;
    // « Sur le nombre… », « Sur l'âge… » : l'article de la question reste en minuscule.
    return QStringLiteral("Sur ") + libelle +
           QStringLiteral(", les astres de ce palais tirent en deux sens : ") + axe.Plus +
           QStringLiteral(" pour les uns, ") + axe.Moins + QStringLiteral(" pour les autres ; ") +
           (poidsPlus > poidsMoins   ? QStringLiteral("les premiers pèsent un peu plus, sans trancher.")
            : poidsMoins > poidsPlus ? QStringLiteral("les seconds pèsent un peu plus, sans trancher.")
                                     : QStringLiteral("aucun ne l'emporte, et les périodes trancheront."));
}

int AstreDeLaRegle(const QString& combinaison)
{
    for (QStringView jeton : QStringTokenizer(combinaison, u','))
        if (const int n = NumeroCodeAstre(jeton.trimmed()))
            return n;
    return 0;
}

QString LisDansPalais(const Contexte& ctx, EtatComposition& etat, const QString& texte, int numAstre,
                      int sorte, int NumPalais)
{
    QString lu = texte;
    if (sorte >= 1 && sorte <= 3 && NumPalais >= 1 && NumPalais <= 12)
        lu = TexteDansPalais(ctx, numAstre, texte, NumPalais, DegreAutour(ctx, numAstre, NumPalais),
                             sorte == 3);
    if (etat.PalaisSection == 0)
        return DefaitMarquesAxes(lu);
    if (etat.ReleveAxes)
        for (const auto& [axe, cote] : AxesDuTexte(lu))
            etat.Affirmations.append({axe, cote, numAstre, sorte});
    return GardeCotes(lu, etat.CotesAxes);
}

void OuvreSection(EtatComposition& etat, int NumPalais)
{
    etat.PalaisSection = NumPalais;
    etat.ReleveAxes = true;
    etat.Affirmations.clear();
    etat.CotesAxes.clear();
    etat.PoidsPartages.clear();
}

void ArreteReleve(const Contexte& ctx, EtatComposition& etat)
{
    etat.ReleveAxes = false;
    etat.CotesAxes = ChoisitCotes(ctx, etat.Affirmations, etat.PalaisSection, &etat.PoidsPartages);
}

QString FermeSection(const ReferenceComposition& reference, EtatComposition& etat)
{
    QString phrases;
    for (const LigneAxe& axe : reference.axes)
        if (etat.PoidsPartages.contains(axe.Axe))
        {
            const auto [plus, moins] = etat.PoidsPartages.value(axe.Axe);
            phrases += QStringLiteral("{\\par\\fs20 ") + PhraseEquilibre(axe, plus, moins) +
                       QStringLiteral("}\\par ");
        }
    etat.PalaisSection = 0;
    etat.ReleveAxes = false;
    etat.Affirmations.clear();
    etat.CotesAxes.clear();
    etat.PoidsPartages.clear();
    return phrases;
}

} // namespace composition
