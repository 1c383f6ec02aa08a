/*
 * Finds cities in a country's city table, converts between a longitude and an h.mn offset, and
 * writes cities and a person's birth city. The search functions move the recordset's current row
 * and report whether a city was found. EnregistreVille writes to the city table, and ValideVille
 * copies the current city into the person's record, then recomputes the birth-place offsets.
 */
#include "persons/Villes.h"

#include "calendar/DecalageLieu.h"
#include "persons/Personne.h"
#include "shared/Contexte.h"
#include "shared/Texte.h"

#include <cmath>

namespace personnes
{

bool ChercheVilleContenant(plateforme::Recordset& villes, const QString& texte, bool suivante)
{
    // Le texte est cherché tel quel : aucun de ses caractères n'est un joker.
    const auto contient = [&texte](const plateforme::Recordset& r)
    { return r.Fields(QStringLiteral("Ville")).toString().contains(texte, Qt::CaseInsensitive); };
    return suivante ? villes.FindNext(contient) : villes.FindFirst(contient);
}

namespace
{

// Un nom tel qu'on le compare à une saisie : sans accents, casse ni blancs autour.
QString cleNom(const QString& nom)
{
    // NFKD decomposition splits an accented letter into its base letter and its marks. Dropping
    // the non-spacing marks and case-folding turns "  Évry " into evry.
    const QString decompose = nom.trimmed().normalized(QString::NormalizationForm_KD);
    QString cle;
    cle.reserve(decompose.size());
    for (const QChar c : decompose)
        if (c.category() != QChar::Mark_NonSpacing)
            cle.append(c);
    return cle.toCaseFolded();
}

} // namespace

bool PlaceSurVilleTapee(plateforme::Recordset& villes, const QString& nom)
{
    const QString cherche = cleNom(nom);
    // A name made only of blanks or marks gives an empty key and finds nothing.
    if (!villes.estOuvert() || cherche.isEmpty())
        return false;
    return villes.FindFirst([&cherche](const plateforme::Recordset& r)
                            { return cleNom(r.Fields(QStringLiteral("Ville")).toString()) == cherche; });
}

void PlaceSurVille(plateforme::Recordset& villes, const QString& nom)
{
    // An exact match on the name is tried first; failing that, the first city containing the text,
    // searched from the start.
    if (!villes.FindFirst(QStringLiteral("Ville"), nom))
        ChercheVilleContenant(villes, nom, false);
}

bool PlaceSurVilleNaissance(plateforme::Recordset& villes, const QVariant& Noville, const QString& nom)
{
    if (!villes.estOuvert())
        return false;
    // The number is tried first, and only when it is positive. A null, unreadable or zero Noville
    // falls back to the trimmed name.
    if (const auto numero = EntierChamp(Noville);
        numero && *numero > 0 && villes.FindFirst(QStringLiteral("numville"), qlonglong(*numero)))
        return true;
    const QString cherche = nom.trimmed();
    return !cherche.isEmpty() && villes.FindFirst(QStringLiteral("Ville"), cherche);
}

Longitude LongitudeDeDecalage(double decalage)
{
    // Heures fois 15, plus les centièmes pris pour des minutes, à 4 minutes le degré.
    const double d = std::round(decalage * 100.0) / 100.0;
    const double heures = std::trunc(d);
    // Example: 5.30 gives 5 × 15 + 0.30 × 25 = 82.5 degrees east; -3.20 gives -50, returned as 50
    // with ouest set.
    const double degres = std::round((heures * 15.0 + (d - heures) * 25.0) * 100.0) / 100.0;
    return {std::fabs(degres), decalage < 0};
}

double DecalageDeLongitude(double degres, bool ouest)
{
    // 4 minutes par degré ; le millionième évite qu'un 54 calculé 53,999… perde sa minute.
    const long minutes = static_cast<long>(std::floor(std::fabs(degres) * 4.0 + 1e-6));
    // 82.5 degrees give 330 minutes, written as 5 hours and 30 hundredths: 5.30.
    double decalage = static_cast<double>(minutes / 60) + static_cast<double>(minutes % 60) / 100.0;
    // A negative angle and ouest each flip the sign, so both together give a positive offset.
    if (degres < 0)
        decalage = -decalage;
    return ouest ? -decalage : decalage;
}

Resultat<void> EnregistreVille(plateforme::Recordset& villes, bool ajoute, const QString& nom,
                               double decalage)
{
    // AddNew for a new city, Edit for the current one; both end in the single Update below.
    ajoute ? villes.AddNew() : villes.Edit();
    villes.setField(QStringLiteral("Ville"), texte::NettoieTexte(nom));
    villes.setField(QStringLiteral("decalage"), decalage);
    auto fait = villes.Update();
    // On failure the pending edit is cancelled, so the recordset does not stay in edit mode.
    if (!fait)
        villes.CancelUpdate();
    return fait;
}

Resultat<void> ValideVille(Contexte& ctx, const plateforme::Recordset& villes,
                           plateforme::Recordset& personne)
{
    auto fait =
        EcritChamps(personne, {{QStringLiteral("Noville"), villes.Fields(QStringLiteral("numville"))},
                               {QStringLiteral("DECALAGE"), villes.Fields(QStringLiteral("decalage"))},
                               {QStringLiteral("Ville"), villes.Fields(QStringLiteral("Ville"))}});
    // The offsets are recomputed only after the three fields have been written.
    if (!fait)
        return fait;
    calendrier::CalculeDecalageNaissance(ctx.lieux, personne);
    return {};
}

} // namespace personnes
