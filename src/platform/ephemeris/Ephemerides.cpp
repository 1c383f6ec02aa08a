#include "platform/ephemeris/Ephemerides.h"

#include "platform/ephemeris/TableTermesSolaires.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <optional>
#include <swephexp.h>

namespace plateforme
{

namespace
{

// La bibliothèque garde son dossier de données dans son propre état global ; on retient à côté
// la source choisie, et qu'un dossier a été fixé : sinon elle chercherait aussi dans le
// dossier courant.
std::optional<SourceEphemerides> sourceChoisie;

Erreur TermesIndisponibles(int annee, const QString& detail)
{
    return faitErreur(
        QStringLiteral("Les éphémérides ne donnent pas les termes solaires de l'an %1.").arg(annee), detail);
}

// Écart d'angle ramené entre -180 et +180 degrés.
double EcartAngle(double degres)
{
    double e = std::fmod(degres, 360.0);
    if (e > 180)
        e -= 360;
    else if (e <= -180)
        e += 360;
    return e;
}

} // namespace

int DrapeauEphemerides()
{
    if (!sourceChoisie)
        PrepareEphemerides();
    return *sourceChoisie == SourceEphemerides::Fichiers ? SEFLG_SWIEPH : SEFLG_MOSEPH;
}

SourceEphemerides PrepareEphemerides(const QString& dossier)
{
    // Le fichier des planètes de 1800 à 2400 témoigne de la présence des données.
    const bool fichiers = QFileInfo::exists(QDir(dossier).filePath(QStringLiteral("sepl_18.se1")));
    swe_set_ephe_path(QFile::encodeName(dossier).constData());
    sourceChoisie = fichiers ? SourceEphemerides::Fichiers : SourceEphemerides::Analytique;
    return *sourceChoisie;
}

Resultat<ValeurDate::Parties> CalculeDateZhongQi(int annee, int n)
{
    if (DrapeauEphemerides() == SEFLG_SWIEPH)
        if (const std::optional<ValeurDate::Parties> lu = TermeDeLaTable(annee, n))
            return *lu;
    return ResoutDateZhongQi(annee, n);
}

Resultat<ValeurDate::Parties> ResoutDateZhongQi(int annee, int n)
{
    if (n < 1 || n > 12)
        return faitErreur(QStringLiteral("Le terme solaire demandé n'existe pas."),
                          QStringLiteral("terme principal %1 hors de 1 à 12").arg(n));
    const int drapeaux = DrapeauEphemerides() | SEFLG_SPEED;

    const double longitudeCible = std::fmod(330.0 + 30.0 * (n - 1), 360.0);
    const int mois = n % 12 + 1;
    // Les termes principaux tombent vers le 20 du mois : on part du 15 à 0 h (temps dynamique).
    double jd = swe_julday(annee, mois, 15, 0.0, SE_GREG_CAL);
    char message[AS_MAXCH] = {};
    // Méthode de Newton sur la longitude apparente du Soleil ; quelques pas suffisent.
    for (int pas = 0; pas < 20; ++pas)
    {
        double soleil[6] = {};
        if (swe_calc(jd, SE_SUN, drapeaux, soleil, message) < 0)
            return TermesIndisponibles(annee, QString::fromLatin1(message));
        const double ecart = EcartAngle(longitudeCible - soleil[0]);
        jd += ecart / soleil[3];
        if (std::fabs(ecart) < 1e-7)
            break;
    }

    int a = 0;
    int m = 0;
    int j = 0;
    double heures = 0;
    swe_revjul(jd, SE_GREG_CAL, &a, &m, &j, &heures);
    // Heure et minute tronquées, jamais arrondies ; une milliseconde de marge écarte les restes
    // d'arrondi qui feraient de 10 h 00 un 9 h 59.
    const double minutesDuJour = std::floor(heures * 60.0 + 1.0 / 60000.0);
    const ValeurDate::Parties t{
        a, m, j, static_cast<int>(minutesDuJour) / 60, static_cast<int>(minutesDuJour) % 60, 0};
    if (t.annee != annee || t.mois != mois)
        return TermesIndisponibles(
            annee, QStringLiteral("terme %1 trouvé le %2/%3/%4").arg(n).arg(t.jour).arg(t.mois).arg(t.annee));
    return t;
}

} // namespace plateforme
