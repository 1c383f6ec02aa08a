#include "platform/ephemeris/EphemeridesSuisses.h"

#include "platform/ephemeris/CatalogueEtoiles.h"
#include "platform/ephemeris/Ephemerides.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <swephexp.h>

namespace plateforme
{

namespace
{

constexpr double kDegre = std::numbers::pi / 180.0;
// Rotation de la Terre par rapport aux étoiles, en degrés par jour solaire moyen.
constexpr double kDegresSiderauxParJour = 360.98564736629;

struct Planete
{
    int code;
    int numeroBibliotheque;
    double arcVision; // degrés
};

constexpr Planete kPlanetes[] = {
    {astre::Mercure, SE_MERCURY, 10.0}, {astre::Venus, SE_VENUS, 5.0},     {astre::Mars, SE_MARS, 11.5},
    {astre::Jupiter, SE_JUPITER, 9.0},  {astre::Saturne, SE_SATURN, 11.0},
};

const Planete* TrouvePlanete(int code)
{
    for (const Planete& p : kPlanetes)
        if (p.code == code)
            return &p;
    return nullptr;
}

Erreur ErreurEphemerides(const QString& message, const QString& detail)
{
    return faitErreur(message, detail);
}

Erreur AstreInconnu(int code)
{
    return ErreurEphemerides(QStringLiteral("Les éphémérides ne connaissent pas l'astre demandé."),
                             QStringLiteral("code d'astre %1").arg(code));
}

// Jour julien (0 h TU) d'une date grégorienne, après contrôle de la date et de la plage.
Resultat<double> JourJulien(int annee, int mois, int jour)
{
    if (annee < kPremiereAnneeEphemerides || annee > kDerniereAnneeEphemerides)
        return ErreurEphemerides(
            QStringLiteral(
                "Les éphémérides ne couvrent que les années %1 à %2 : le %3/%4/%5 est hors de cette "
                "plage.")
                .arg(kPremiereAnneeEphemerides)
                .arg(kDerniereAnneeEphemerides)
                .arg(jour, 2, 10, QLatin1Char('0'))
                .arg(mois, 2, 10, QLatin1Char('0'))
                .arg(annee),
            QStringLiteral("année %1 hors plage").arg(annee));
    double jj = 0;
    if (swe_date_conversion(annee, mois, jour, 0.0, 'g', &jj) != OK)
        return ErreurEphemerides(
            QStringLiteral("La date %1/%2/%3 n'existe pas.").arg(jour).arg(mois).arg(annee),
            QStringLiteral("date invalide"));
    return jj;
}

double TempsTerrestre(double jjTU)
{
    return jjTU + swe_deltat(jjTU);
}

Resultat<void> Calcule(double jjTT, int corps, int drapeaux, double* x)
{
    char message[AS_MAXCH] = {};
    if (swe_calc(jjTT, corps, drapeaux | DrapeauEphemerides(), x, message) < 0)
        return ErreurEphemerides(QStringLiteral("Les éphémérides ne peuvent calculer cette date."),
                                 QString::fromLatin1(message));
    return {};
}

// Vitesse de la Terre (l'opposée de celle du Soleil vu de la Terre, position géométrique) sur
// l'équateur J2000, et nutation du jour.
Resultat<EtatTerre> EtatDeLaTerre(double jjTT)
{
    EtatTerre terre{};
    double soleil[6] = {};
    if (auto r = Calcule(jjTT, SE_SUN,
                         SEFLG_J2000 | SEFLG_EQUATORIAL | SEFLG_XYZ | SEFLG_SPEED | SEFLG_TRUEPOS, soleil);
        !r)
        return r.erreur();
    for (int i = 0; i < 3; ++i)
        terre.vitesse[i] = -soleil[3 + i];
    double nutation[6] = {};
    if (auto r = Calcule(jjTT, SE_ECL_NUT, 0, nutation); !r)
        return r.erreur();
    terre.obliquiteVraie = nutation[0];
    terre.obliquiteMoyenne = nutation[1];
    terre.nutationLongitude = nutation[2];
    return terre;
}

// Distance angulaire de deux directions données en ascension droite et déclinaison (degrés).
double DistanceAngulaire(double ad1, double dec1, double ad2, double dec2)
{
    const double c = std::sin(dec1 * kDegre) * std::sin(dec2 * kDegre) +
                     std::cos(dec1 * kDegre) * std::cos(dec2 * kDegre) * std::cos((ad1 - ad2) * kDegre);
    return std::acos(std::clamp(c, -1.0, 1.0)) / kDegre;
}

// Tampon AAAAMMJJHHMM d'un instant en temps solaire moyen du lieu (jour julien), plus le
// décalage du lieu en minutes.
double Tampon(double jjSolaire, double longitude)
{
    const double decalageMinutes = std::round(longitude * 4.0);
    // Minute la plus proche, puis le décalage du lieu.
    const double minutes = std::round((jjSolaire + 0.5) * 1440.0) + decalageMinutes;
    const double jj = minutes / 1440.0 - 0.5;
    int a = 0;
    int m = 0;
    int j = 0;
    double heures = 0;
    swe_revjul(jj, SE_GREG_CAL, &a, &m, &j, &heures);
    // La minute exacte peut revenir un rien en dessous d'elle-même.
    const long long minuteDuJour = static_cast<long long>(std::floor(heures * 60.0 + 1e-4));
    return ((static_cast<double>(a) * 100 + m) * 100 + j) * 10000.0 +
           static_cast<double>(minuteDuJour / 60) * 100 + static_cast<double>(minuteDuJour % 60);
}

} // namespace

Resultat<double> EphemeridesSuisses::AscensionDroiteEtoile(double jjTU, int etoile)
{
    const EtoileCatalogue* e = TrouveEtoile(etoile);
    if (!e)
        return AstreInconnu(etoile);
    const double jjTT = TempsTerrestre(jjTU);
    Resultat<EtatTerre> terre = EtatDeLaTerre(jjTT);
    if (!terre)
        return terre.erreur();
    return PositionApparente(*e, jjTT, terre.valeur()).ascensionDroite;
}

Resultat<double> EphemeridesSuisses::AscensionDroitePlanete(double jjTU, int planete)
{
    const Planete* p = TrouvePlanete(planete);
    if (!p)
        return AstreInconnu(planete);
    double x[6] = {};
    if (auto r = Calcule(TempsTerrestre(jjTU), p->numeroBibliotheque, SEFLG_EQUATORIAL, x); !r)
        return r.erreur();
    return x[0];
}

Resultat<double> EphemeridesSuisses::Elongation(double jjTU, int planete)
{
    const Planete* p = TrouvePlanete(planete);
    if (!p)
        return AstreInconnu(planete);
    const double jjTT = TempsTerrestre(jjTU);
    double soleil[6] = {};
    double astre[6] = {};
    if (auto r = Calcule(jjTT, SE_SUN, SEFLG_EQUATORIAL, soleil); !r)
        return r.erreur();
    if (auto r = Calcule(jjTT, p->numeroBibliotheque, SEFLG_EQUATORIAL, astre); !r)
        return r.erreur();
    return DistanceAngulaire(soleil[0], soleil[1], astre[0], astre[1]);
}

Resultat<double> EphemeridesSuisses::InstantTransit(double longitude, int annee, int mois, int jour,
                                                    int etoile)
{
    if (!TrouveEtoile(etoile))
        return AstreInconnu(etoile);
    Resultat<double> jj0 = JourJulien(annee, mois, jour);
    if (!jj0)
        return jj0;
    if (longitude != longitudeMemoire_)
    {
        transits_.clear();
        longitudeMemoire_ = longitude;
    }
    const long long cle = static_cast<long long>(jj0.valeur()) * 64 + etoile;
    if (auto connu = transits_.find(cle); connu != transits_.end())
        return connu->second;

    // Minuit solaire moyen du lieu, en temps universel ; l'angle horaire de l'étoile y est
    // connu, et l'étoile revient au méridien après (360° - angle horaire) de rotation sidérale.
    const double minuit = jj0.valeur() - longitude / 360.0;
    const auto angleHoraire = [&](double jj) -> Resultat<double>
    {
        Resultat<double> ad = AscensionDroiteEtoile(jj, etoile);
        if (!ad)
            return ad;
        return swe_degnorm(swe_sidtime(jj) * 15.0 + longitude - ad.valeur());
    };
    Resultat<double> h = angleHoraire(minuit);
    if (!h)
        return h;
    double jj = minuit + (h.valeur() > 0 ? 360.0 - h.valeur() : 0.0) / kDegresSiderauxParJour;
    // L'étoile bouge à peine en un jour : deux corrections suffisent.
    for (int pas = 0; pas < 2; ++pas)
    {
        h = angleHoraire(jj);
        if (!h)
            return h;
        jj -= swe_difdeg2n(h.valeur(), 0.0) / kDegresSiderauxParJour;
    }
    transits_.emplace(cle, jj);
    return jj;
}

Resultat<double> EphemeridesSuisses::PlaneteAuCiel(double longitude, int annee, int mois, int jour,
                                                   int planete, int etoile)
{
    const Planete* p = TrouvePlanete(planete);
    if (!p)
        return AstreInconnu(planete);
    Resultat<double> instant = InstantTransit(longitude, annee, mois, jour, etoile);
    if (!instant)
        return instant;
    Resultat<double> elongation = Elongation(instant.valeur(), planete);
    if (!elongation)
        return elongation;
    return elongation.valeur() > p->arcVision ? 1.0 : 0.0;
}

Resultat<double> EphemeridesSuisses::CalculeVitessePlanete(double longitude, int annee, int mois, int jour,
                                                           int planete, int etoile)
{
    if (!TrouvePlanete(planete))
        return AstreInconnu(planete);
    Resultat<double> instant = InstantTransit(longitude, annee, mois, jour, etoile);
    if (!instant)
        return instant;
    return AscensionDroitePlanete(instant.valeur(), planete);
}

Resultat<double> EphemeridesSuisses::CalculeDateTransit(double longitude, int annee, int mois, int jour,
                                                        int etoile)
{
    Resultat<double> instant = InstantTransit(longitude, annee, mois, jour, etoile);
    if (!instant)
        return instant;
    return Tampon(instant.valeur() + longitude / 360.0, longitude);
}

Resultat<double> EphemeridesSuisses::CalculeRAAstre(double longitude, int annee, int mois, int jour,
                                                    int etoile)
{
    Resultat<double> instant = InstantTransit(longitude, annee, mois, jour, etoile);
    if (!instant)
        return instant;
    Resultat<double> ad = AscensionDroiteEtoile(instant.valeur(), etoile);
    if (!ad)
        return ad;
    return ad.valeur() * kDegre;
}

} // namespace plateforme
