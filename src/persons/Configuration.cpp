#include "persons/Configuration.h"

#include "calendar/DecalageLieu.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"
#include "shared/Panneaux.h"
#include "shared/Reglages.h"
#include "shared/Texte.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <variant>

namespace personnes
{

namespace
{

// Position et taille d'une fenêtre sans écran connu : bien au-delà de tout écran (1 000 000 twips,
// 17 m).
constexpr double kBorneTwips = 1e6;

QString texteBooleen(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> lisBooleen(const QString& t)
{
    const QString v = t.trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("vrai") || v == QLatin1String("-1") ||
        v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("false") || v == QLatin1String("faux") || v == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<double> lisNombre(const QString& t)
{
    bool ok = false;
    const double v = texte::LisNombre(t, &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Valeur numérique d'un texte à la manière de Val : les chiffres du début, 0 s'il n'y en a pas.
double valeurDebut(const QString& t)
{
    QString chiffres;
    const QString s = t.trimmed();
    for (int i = 0; i < s.size(); ++i)
    {
        const QChar c = s[i];
        if (c.isDigit() || (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))) ||
            c == QLatin1Char('.'))
            chiffres += c;
        else
            break;
    }
    return chiffres.toDouble();
}

QString texteDateEtude(const PanneauEtude& p)
{
    if (!p.Date)
    {
        const ValeurDate m = ValeurDate::maintenant();
        return m.formatJJMMAAAA() + QLatin1Char(' ') + m.formatHHmm() + QStringLiteral(":00");
    }
    return p.Date->formatJJMMAAAA();
}

std::optional<ValeurDate> lisDateEtude(const QString& t)
{
    const QString v = t.trimmed();
    const Resultat<ValeurDate> date = ValeurDate::lisJJMMAAAA(v.left(10));
    if (!date)
        return std::nullopt;
    if (v.size() <= 10)
        return *date;
    const auto heure = ValeurDate::lisHHmm(v.mid(11));
    if (!heure)
        return std::nullopt;
    return ValeurDate(date->serie() + heure->serie());
}

QString texteHeure(const ValeurDate& h)
{
    const auto p = h.parties();
    return QStringLiteral("%1:%2:%3")
        .arg(p.heure, 2, 10, QLatin1Char('0'))
        .arg(p.minute, 2, 10, QLatin1Char('0'))
        .arg(p.seconde, 2, 10, QLatin1Char('0'));
}

QString texteNombre(double v)
{
    return QString::number(v, 'g', 15);
}

// Les tailles retenues des fenêtres : une clé par fenêtre, « largeurxhauteur » en pixels.
bool estCleTaille(const QString& cle)
{
    return cle.startsWith(QLatin1String("TailleFen"));
}

QString texteTaille(QSize taille)
{
    return QStringLiteral("%1x%2").arg(taille.width()).arg(taille.height());
}

// Une taille de fenêtre : entière, plus grande que rien et pas plus grande que le bureau (sans
// écran connu, que toute mesure d'écran).
QSize tailleMaximale(const Ecrans& ecrans)
{
    return ecrans.bureau.isEmpty() ? QSize(100000, 100000) : ecrans.bureau.size();
}

std::optional<QSize> lisTaille(const QString& t, const Ecrans& ecrans)
{
    const QStringList parties = t.split(QLatin1Char('x'));
    if (parties.size() != 2)
        return std::nullopt;
    bool lu[2] = {};
    const QSize taille(parties[0].trimmed().toInt(&lu[0]), parties[1].trimmed().toInt(&lu[1]));
    const QSize maximum = tailleMaximale(ecrans);
    if (!lu[0] || !lu[1] || taille.width() < 1 || taille.height() < 1 || taille.width() > maximum.width() ||
        taille.height() > maximum.height())
        return std::nullopt;
    return taille;
}

// Une valeur de réglage, sous la forme que le programme tient.
using Valeur = std::variant<bool, double, QString, ValeurDate>;

// La forme écrite d'un réglage, qui dit aussi comment le relire.
enum class Type
{
    Booleen,    // « True »/« False » ; relu aussi « vrai », « faux », « 1 », « 0 », « -1 »
    Chiffre,    // booléen écrit « 1 »/« 0 »
    Entier,     // nombre entier entre ses bornes
    Nombre,     // nombre à virgule (point) entre ses bornes
    Indicateur, // 0 ou 1 : les chiffres du début, non nuls ; jamais illisible
    Texte,      // tel quel ; jamais illisible
    Date,       // « jj/mm/aaaa [HH:mm:ss] », mis en forme depuis la zone de date, l'année entre ses bornes
    Heure,      // « HH:mm:ss »
    Chapitres,  // un chiffre 0 ou 1 par case de la fenêtre des chapitres
    Adresse,    // adresse « http:// » ou « https:// », ou rien
};

// Ce que l'étendue des écrans borne en plus des bornes fixes : la place ou la taille d'une fenêtre,
// en twips.
enum class Ecran
{
    Aucun,
    Largeur,
    Hauteur,
    Abscisse,
    Ordonnee,
};

// La case qui montre un réglage booléen dans la fenêtre principale.
struct Case
{
    enum Genre
    {
        Aucune,
        Affichage, // une des six cases d'affichage (index)
        Heures,    // la case des heures
    } genre = Aucune;
    int index = 0;
    bool inverse = false; // case cochée quand le réglage est faux
};

// Une ligne du tableau : tout ce qu'il faut pour écrire, relire, vérifier et remettre un réglage.
struct Reglage
{
    const char* cle;
    Type type;
    // Valeur de première ouverture, reprise aussi par une valeur illisible ; sans elle, la clé
    // garde sa valeur de départ.
    std::optional<Valeur> defaut;
    // Bornes d'un nombre, ou années d'une date (les mêmes : aucune borne).
    double minimum;
    double maximum;
    // La section du fichier (un pointeur : une référence ici laisse le tableau vide avec GCC 12).
    const QString* section;
    Valeur (*valeur)(const Contexte&);
    // Pose une valeur lue ; absente, la clé est écrite pour mémoire et jamais relue.
    void (*pose)(Contexte&, const Valeur&);
    Case boite = {};
    bool ecriteSiVide = true;
    // La place ou la taille d'une fenêtre : bornée par les écrans, et, fausse, dite au journal
    // seulement (l'utilisateur la redonne en déplaçant la fenêtre).
    Ecran ecran = Ecran::Aucun;
};

constexpr double kSansBorne = 0;
// Un entier tient dans un int.
constexpr double kBorneEntier = std::numeric_limits<int>::max();

bool vrai(const Valeur& v)
{
    return std::get<bool>(v);
}
double nombre(const Valeur& v)
{
    return std::get<double>(v);
}
const QString& chaine(const Valeur& v)
{
    return std::get<QString>(v);
}

// Les réglages, section par section, dans l'ordre où ils sont écrits (les tailles des fenêtres
// suivent ceux de « Config »).
// Les valeurs de départ des dimensions sont celles de Reglages, écrites une seule fois là-bas.
// clang-format off
const Reglage kReglages[] = {
    {"AffBrillance", Type::Booleen, true, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.options.AffBrillance; },
     [](Contexte& c, const Valeur& v) { c.options.AffBrillance = vrai(v); },
     {Case::Affichage, CasesAffichage::Brillance}},
    {"AffCouleurElement", Type::Booleen, true, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.options.AffCouleurElement; },
     [](Contexte& c, const Valeur& v) { c.options.AffCouleurElement = vrai(v); },
     {Case::Affichage, CasesAffichage::Couleur}},
    {"AffFaste", Type::Booleen, false, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.options.AffFaste; },
     [](Contexte& c, const Valeur& v) { c.options.AffFaste = vrai(v); },
     {Case::Affichage, CasesAffichage::Influence}},
    {"AffYinYang", Type::Booleen, true, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.options.AffYinYang; },
     [](Contexte& c, const Valeur& v) { c.options.AffYinYang = vrai(v); },
     {Case::Affichage, CasesAffichage::Qualite}},
    {"AffCouple", Type::Booleen, false, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.options.AffCouple; },
     [](Contexte& c, const Valeur& v)
     {
         c.options.AffCouple = vrai(v);
         c.cases.CoupleAstre = vrai(v);
     },
     {Case::Affichage, CasesAffichage::Couples}},
    {"AffNumGroupe", Type::Entier, 0.0, -kBorneEntier, kBorneEntier, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return double(c.options.AffNumGroupe); },
     [](Contexte& c, const Valeur& v) { c.options.AffNumGroupe = static_cast<int>(nombre(v)); }},
    {"Langue", Type::Booleen, true, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.options.Langue; },
     [](Contexte& c, const Valeur& v) { c.options.Langue = vrai(v); },
     {Case::Affichage, CasesAffichage::LangueFrancaise, true}},
    {"ZoneDateEtude", Type::Texte, QString(), kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.ZoneDateEtude; },
     [](Contexte& c, const Valeur& v) { c.reglages.ZoneDateEtude = chaine(v); }},
    // Écrite depuis la zone de date du panneau, relue comme dernière date du calendrier, dans les
    // années que la zone de date tient.
    {"DateEtude", Type::Date, std::nullopt, calendrier::kAnneeMinimale, calendrier::kAnneeMaximale,
     &kSectionReglages,
     [](const Contexte& c) -> Valeur { return texteDateEtude(c.panneauEtude); },
     [](Contexte& c, const Valeur& v) { c.panneauEtude.DateCalendrier = std::get<ValeurDate>(v); }},
    {"HeureEtude", Type::Heure, std::nullopt, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.panneauEtude.Heure; },
     [](Contexte& c, const Valeur& v) { c.panneauEtude.Heure = std::get<ValeurDate>(v); }},
    // Le lieu d'étude est écrit depuis les zones du panneau et relu dans les réglages.
    {"VilleEtude", Type::Texte, std::nullopt, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.panneauEtude.TexteVille; },
     [](Contexte& c, const Valeur& v) { c.reglages.VilleEtude = chaine(v); }},
    {"PaysEtude", Type::Texte, QStringLiteral("France"), kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.panneauEtude.TextePays; },
     [](Contexte& c, const Valeur& v) { c.reglages.PaysEtude = chaine(v); }},
    {"Repertoire", Type::Texte, std::nullopt, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.RepertoireAppli; }, nullptr},
    {"Version", Type::Texte, std::nullopt, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte&) -> Valeur
     { return QStringLiteral("%1.%2").arg(KELAN_VERSION_MAJEURE).arg(KELAN_VERSION_MINEURE); },
     nullptr},
    // Sans liste nommée, la clé n'est pas écrite : le fichier garde la dernière.
    {"Liste", Type::Texte, QStringLiteral("Liste Personnelle"), kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.NomListe; },
     [](Contexte& c, const Valeur& v) { c.reglages.NomListe = chaine(v); },
     {},
     false},
    // Lue ici, au démarrage : la fenêtre des chapitres la prend dans les réglages quand elle s'ouvre.
    {"Chapitres", Type::Chapitres, Reglages{}.Chapitres, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.Chapitres; },
     [](Contexte& c, const Valeur& v) { c.reglages.Chapitres = chaine(v); }},
    {"Identification", Type::Texte, QString(), kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.Identification; },
     [](Contexte& c, const Valeur& v) { c.reglages.Identification = chaine(v); }},
    {"CodeAcces", Type::Texte, QString(), kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.CodeAcces; },
     [](Contexte& c, const Valeur& v) { c.reglages.CodeAcces = chaine(v); }},
    {"AmiIdentification", Type::Texte, QString(), kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.AmiIdentification; },
     [](Contexte& c, const Valeur& v) { c.reglages.AmiIdentification = chaine(v); }},
    {"AmiCodeAcces", Type::Texte, QString(), kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.AmiCodeAcces; },
     [](Contexte& c, const Valeur& v) { c.reglages.AmiCodeAcces = chaine(v); }},
    {"ConfFenTop", Type::Nombre, Reglages{}.ConfFenTop, -kBorneTwips, kBorneTwips, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.ConfFenTop; },
     [](Contexte& c, const Valeur& v) { c.reglages.ConfFenTop = nombre(v); },
     {}, true, Ecran::Ordonnee},
    {"ConfFenLeft", Type::Nombre, Reglages{}.ConfFenLeft, -kBorneTwips, kBorneTwips, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.ConfFenLeft; },
     [](Contexte& c, const Valeur& v) { c.reglages.ConfFenLeft = nombre(v); },
     {}, true, Ecran::Abscisse},
    {"ConfFenHeight", Type::Nombre, Reglages{}.ConfFenHeight, 0, kBorneTwips, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.ConfFenHeight; },
     [](Contexte& c, const Valeur& v) { c.reglages.ConfFenHeight = nombre(v); },
     {}, true, Ecran::Hauteur},
    {"ConfFenWidth", Type::Nombre, Reglages{}.ConfFenWidth, 0, kBorneTwips, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.ConfFenWidth; },
     [](Contexte& c, const Valeur& v) { c.reglages.ConfFenWidth = nombre(v); },
     {}, true, Ecran::Largeur},
    {"LargeurListe", Type::Nombre, Reglages{}.LargeurListe, 0, kBorneTwips, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.LargeurListe; },
     [](Contexte& c, const Valeur& v) { c.reglages.LargeurListe = nombre(v); },
     {}, true, Ecran::Largeur},
    // Écrite depuis la case ; les heures de Darinko se comptent toujours du méridien de 7 h 45.
    {"HeureDarinko", Type::Chiffre, false, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.cases.HeuresDarinko; },
     [](Contexte& c, const Valeur& v)
     {
         c.options.HeuresDarinko = vrai(v);
         c.options.MeridienRefHeures = -7;
         c.options.MeridienRefMinutes = -45;
     },
     {Case::Heures}},
    {"CommentDetaille", Type::Indicateur, std::nullopt, kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return double(c.reglages.CommentDetaille); },
     [](Contexte& c, const Valeur& v) { c.reglages.CommentDetaille = static_cast<int>(nombre(v)); }},
    // Mise par l'utilisateur dans le fichier : aucune fenêtre ne la change.
    {"SiteCredits", Type::Adresse, QString(), kSansBorne, kSansBorne, &kSectionReglages,
     [](const Contexte& c) -> Valeur { return c.reglages.SiteCredits; },
     [](Contexte& c, const Valeur& v) { c.reglages.SiteCredits = chaine(v); }},

    // Le serveur d'échange, réglé dans les fenêtres d'échange par Internet ; ses délais, seulement
    // dans le fichier.
    {"ServeurFtp", Type::Texte, QString(), kSansBorne, kSansBorne, &kSectionEchange,
     [](const Contexte& c) -> Valeur { return c.reglages.ServeurFtp; },
     [](Contexte& c, const Valeur& v) { c.reglages.ServeurFtp = chaine(v); }},
    {"PortFtp", Type::Entier, double(Reglages{}.PortFtp), 1, 65535, &kSectionEchange,
     [](const Contexte& c) -> Valeur { return double(c.reglages.PortFtp); },
     [](Contexte& c, const Valeur& v) { c.reglages.PortFtp = static_cast<int>(nombre(v)); }},
    {"UtilisateurFtp", Type::Texte, QString(), kSansBorne, kSansBorne, &kSectionEchange,
     [](const Contexte& c) -> Valeur { return c.reglages.UtilisateurFtp; },
     [](Contexte& c, const Valeur& v) { c.reglages.UtilisateurFtp = chaine(v); }},
    {"FtpNonChiffre", Type::Chiffre, Reglages{}.FtpNonChiffre, kSansBorne, kSansBorne, &kSectionEchange,
     [](const Contexte& c) -> Valeur { return c.reglages.FtpNonChiffre; },
     [](Contexte& c, const Valeur& v) { c.reglages.FtpNonChiffre = vrai(v); }},
    {"DelaiFtp", Type::Entier, double(Reglages{}.DelaiFtp), 1, 600, &kSectionEchange,
     [](const Contexte& c) -> Valeur { return double(c.reglages.DelaiFtp); },
     [](Contexte& c, const Valeur& v) { c.reglages.DelaiFtp = static_cast<int>(nombre(v)); }},
    {"VitesseMinFtp", Type::Entier, double(Reglages{}.VitesseMinFtp), 1, 1024 * 1024, &kSectionEchange,
     [](const Contexte& c) -> Valeur { return double(c.reglages.VitesseMinFtp); },
     [](Contexte& c, const Valeur& v) { c.reglages.VitesseMinFtp = static_cast<int>(nombre(v)); }},
    {"DureeMaxFtp", Type::Entier, double(Reglages{}.DureeMaxFtp), 1, 24 * 3600, &kSectionEchange,
     [](const Contexte& c) -> Valeur { return double(c.reglages.DureeMaxFtp); },
     [](Contexte& c, const Valeur& v) { c.reglages.DureeMaxFtp = static_cast<int>(nombre(v)); }},
    // Choisi à la première demande d'un échange par le support amovible ; un dossier absent (clé
    // débranchée) se redemande alors.
    {"DossierAmovible", Type::Texte, QString(), kSansBorne, kSansBorne, &kSectionEchange,
     [](const Contexte& c) -> Valeur { return c.reglages.DossierAmovible; },
     [](Contexte& c, const Valeur& v) { c.reglages.DossierAmovible = chaine(v); }},
};
// clang-format on

const Reglage* reglage(const QString& cle, const QString& section)
{
    for (const Reglage& r : kReglages)
        if (cle == QLatin1String(r.cle) && r.section->compare(section, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

QString texteValeur(Type type, const Valeur& v)
{
    switch (type)
    {
    case Type::Booleen:
        return texteBooleen(vrai(v));
    case Type::Chiffre:
        return vrai(v) ? QStringLiteral("1") : QStringLiteral("0");
    case Type::Entier:
    case Type::Indicateur:
        return QString::number(static_cast<int>(nombre(v)));
    case Type::Nombre:
        return texteNombre(nombre(v));
    case Type::Texte:
    case Type::Chapitres:
    case Type::Adresse:
    case Type::Date: // déjà mise en forme depuis la zone de date
        return chaine(v);
    case Type::Heure:
        return texteHeure(std::get<ValeurDate>(v));
    }
    return {};
}

// Les bornes d'un nombre : les siennes, resserrées par le bureau pour la place et la taille d'une
// fenêtre.
std::pair<double, double> bornes(const Reglage& r, const Ecrans& ecrans)
{
    const QRect& b = ecrans.bureau;
    if (r.ecran == Ecran::Aucun || b.isEmpty())
        return {r.minimum, r.maximum};
    const double t = ecrans.twipsParPixel;
    switch (r.ecran)
    {
    case Ecran::Largeur:
        return {r.minimum, b.width() * t};
    case Ecran::Hauteur:
        return {r.minimum, b.height() * t};
    case Ecran::Abscisse:
        return {b.left() * t, (b.right() + 1) * t};
    case Ecran::Ordonnee:
        return {b.top() * t, (b.bottom() + 1) * t};
    case Ecran::Aucun:
        break;
    }
    return {r.minimum, r.maximum};
}

// La valeur d'un texte lu ; rien quand elle est illisible ou hors de ses bornes (1e30, infini,
// l'an 9999).
std::optional<Valeur> lisValeur(const Reglage& r, const QString& t, const Ecrans& ecrans)
{
    switch (r.type)
    {
    case Type::Booleen:
    case Type::Chiffre:
        if (const auto b = lisBooleen(t))
            return *b;
        return std::nullopt;
    case Type::Entier:
    case Type::Nombre:
    {
        const auto n = lisNombre(t);
        const auto [minimum, maximum] = bornes(r, ecrans);
        if (!n || !std::isfinite(*n) || *n < minimum || *n > maximum ||
            (r.type == Type::Entier && *n != std::floor(*n)))
            return std::nullopt;
        return *n;
    }
    case Type::Indicateur:
        return valeurDebut(t) != 0 ? 1.0 : 0.0;
    case Type::Texte:
        return t;
    case Type::Date:
        if (const auto d = lisDateEtude(t); d && d->annee() >= r.minimum && d->annee() <= r.maximum)
            return *d;
        return std::nullopt;
    case Type::Heure:
        if (const auto h = ValeurDate::lisHHmm(t))
            return *h;
        return std::nullopt;
    case Type::Chapitres:
    {
        static const QRegularExpression cases(QStringLiteral("^[01]{8}$"));
        if (cases.match(t).hasMatch())
            return t;
        return std::nullopt;
    }
    case Type::Adresse:
    {
        if (t.trimmed().isEmpty())
            return QString();
        const QUrl url(t.trimmed(), QUrl::StrictMode);
        if (url.isValid() && !url.host().isEmpty() &&
            (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
            return t.trimmed();
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// Ce qu'un réglage attend, pour le message qui dit qu'il ne l'a pas.
QString attendu(const Reglage& r, const Ecrans& ecrans)
{
    const auto [minimum, maximum] = bornes(r, ecrans);
    switch (r.type)
    {
    case Type::Booleen:
        return QStringLiteral("True ou False");
    case Type::Chiffre:
        return QStringLiteral("1 ou 0");
    case Type::Entier:
        return QStringLiteral("un nombre entier de %1 à %2").arg(minimum).arg(maximum);
    case Type::Nombre:
        return QStringLiteral("un nombre de %1 à %2").arg(texteNombre(minimum), texteNombre(maximum));
    case Type::Date:
        return QStringLiteral("une date jj/mm/aaaa des années %1 à %2").arg(minimum).arg(maximum);
    case Type::Heure:
        return QStringLiteral("une heure hh:mm:ss");
    case Type::Chapitres:
        return QStringLiteral("huit chiffres 0 ou 1, un par chapitre");
    case Type::Adresse:
        return QStringLiteral("une adresse http:// ou https://, ou rien");
    case Type::Indicateur:
    case Type::Texte:
        break;
    }
    return {};
}

// Pose la valeur et coche la case qui la montre (qui ne réagit que si son état change).
void poseValeur(Contexte& ctx, const Reglage& r, const Valeur& v, const ReactionsCases& reactions)
{
    r.pose(ctx, v);
    switch (r.boite.genre)
    {
    case Case::Aucune:
        break;
    case Case::Affichage:
        CocheCaseAffichage(ctx.cases, ctx.options, r.boite.index, r.boite.inverse ? !vrai(v) : vrai(v),
                           reactions);
        break;
    case Case::Heures:
        CocheCaseHeures(ctx.cases, ctx.options, ctx.modes, vrai(v), reactions);
        break;
    }
}

void appliqueDefaut(Contexte& ctx, const Reglage& r, const ReactionsCases& reactions)
{
    if (r.defaut && r.pose)
        poseValeur(ctx, r, *r.defaut, reactions);
}

// Les sections du tableau, chacune une fois, dans l'ordre où elles y paraissent.
QStringList sectionsReglages()
{
    QStringList sections;
    for (const Reglage& r : kReglages)
        if (!sections.contains(*r.section))
            sections << *r.section;
    return sections;
}

QList<plateforme::MagasinReglages::Paire> PairesReglages(const Contexte& ctx, const QString& section)
{
    QList<plateforme::MagasinReglages::Paire> paires;
    for (const Reglage& r : kReglages)
    {
        if (*r.section != section)
            continue;
        const QString t = texteValeur(r.type, r.valeur(ctx));
        if (r.ecriteSiVide || !t.isEmpty())
            paires.push_back({QLatin1String(r.cle), t});
    }
    if (section == kSectionReglages)
        for (auto taille = ctx.reglages.TaillesFenetres.cbegin();
             taille != ctx.reglages.TaillesFenetres.cend(); ++taille)
            paires.push_back({taille.key(), texteTaille(taille.value())});
    return paires;
}

// Une valeur lue que le programme refuse, et ce qu'il attendait.
struct Refus
{
    QString section;
    QString cle;
    QString valeur;
    QString attendu;
    // La place ou la taille d'une fenêtre : dite au journal seulement.
    bool auJournal = false;
};

// Applique une paire lue ; rend son refus quand la valeur est illisible ou hors de ses bornes.
std::optional<Refus> appliquePaire(Contexte& ctx, const QString& section, const QString& cle,
                                   const QString& valeur, const ReactionsCases& reactions,
                                   const Ecrans& ecrans)
{
    if (const Reglage* r = reglage(cle, section))
    {
        if (!r->pose)
            return std::nullopt; // écrite pour mémoire
        const auto v = lisValeur(*r, valeur, ecrans);
        if (!v)
            return Refus{section, cle, valeur, attendu(*r, ecrans), r->ecran != Ecran::Aucun};
        poseValeur(ctx, *r, *v, reactions);
    }
    else if (section == kSectionReglages && estCleTaille(cle))
    {
        const auto taille = lisTaille(valeur, ecrans);
        if (!taille)
        {
            const QSize maximum = tailleMaximale(ecrans);
            return Refus{
                section, cle, valeur,
                QStringLiteral("une taille de 1x1 à %1x%2").arg(maximum.width()).arg(maximum.height()), true};
        }
        ctx.reglages.TaillesFenetres[cle] = *taille;
    }
    // Toute autre clé est passée.
    return std::nullopt;
}

// Le message qui nomme les réglages refusés, leur section, leur valeur et ce qu'ils attendaient, et
// dit où ils sont écrits.
QString MessageReglagesRefuses(const QList<Refus>& refus, const QString& fichier)
{
    auto ligne = [](const Refus& r)
    {
        return QStringLiteral("le réglage « %1 » de la section [%2] vaut « %3 », où l'on attend %4")
            .arg(r.cle, r.section, r.valeur, r.attendu);
    };
    const QString lieu = QDir::toNativeSeparators(fichier);
    QString texte;
    if (refus.size() == 1)
        texte =
            QStringLiteral("Dans le fichier des réglages « %1 », %2. Il reprend sa valeur par défaut, qui "
                           "remplace la sienne dans le fichier.")
                .arg(lieu, ligne(refus.first()));
    else
    {
        QStringList lignes;
        for (const Refus& r : refus)
            lignes << QStringLiteral("– ") + ligne(r);
        texte = QStringLiteral("Des réglages du fichier « %1 » ne sont pas valables ; ils reprennent leur "
                               "valeur par défaut, qui remplace la leur dans le fichier :\r")
                    .arg(lieu) +
                lignes.join(QStringLiteral(" ;\r")) + QLatin1Char('.');
    }
    return texte + QLatin1Char('\r') +
           QStringLiteral(
               "Les autres réglages sont gardés. Ceux-ci se règlent de nouveau dans Kelan, ou dans "
               "ce même fichier.");
}

} // namespace

void SauveConfig(const Contexte& ctx, plateforme::MagasinReglages& magasin)
{
    for (const QString& section : sectionsReglages())
        magasin.ecris(kApplicationReglages, section, PairesReglages(ctx, section));
}

void ChargeConfig(Contexte& ctx, plateforme::MagasinReglages& magasin, plateforme::Dialogues& dialogues,
                  const ReactionsCases& reactions, const Ecrans& ecrans)
{
    // Les dimensions des fenêtres partent de leur valeur par défaut ; une clé absente la garde.
    for (const Reglage& r : kReglages)
        if (r.type == Type::Nombre)
            appliqueDefaut(ctx, r, {});
    ctx.reglages.TaillesFenetres.clear();
    ctx.options.FuseauChine = -8;
    // Les cases cochées à la création de la fenêtre ne disent pas les options de départ : un
    // fichier sans les clés d'affichage montrait tout coché pour un thème tracé sans rien.
    MontreOptionsDansCases(ctx.options, ctx.cases);

    // Pendant la lecture, les cases ne réécrivent pas les réglages : un réglage encore à lire ne
    // doit pas être remplacé par sa valeur de départ.
    ReactionsCases sansSauvegarde = reactions;
    sansSauvegarde.sauveReglages = nullptr;

    QList<QPair<QString, QList<plateforme::MagasinReglages::Paire>>> lues;
    bool premiereOuverture = true;
    for (const QString& section : sectionsReglages())
    {
        lues.push_back({section, magasin.litSection(kApplicationReglages, section)});
        premiereOuverture = premiereOuverture && lues.back().second.isEmpty();
    }

    if (premiereOuverture)
    {
        for (const Reglage& r : kReglages)
            appliqueDefaut(ctx, r, sansSauvegarde);
        if (reactions.sauveReglages)
            reactions.sauveReglages();
        else
            SauveConfig(ctx, magasin);
        return;
    }

    QList<Refus> dits;
    for (const auto& [section, paires] : lues)
    {
        // Une valeur refusée ne touche que sa clé : elle prend sa valeur par défaut, sauf si la
        // même clé a déjà été lue correctement plus haut (clé en double).
        QStringList correctes;
        QList<Refus> refus;
        for (const auto& [cle, valeur] : paires)
        {
            const std::optional<Refus> refuse =
                appliquePaire(ctx, section, cle, valeur, sansSauvegarde, ecrans);
            if (!refuse)
            {
                correctes << cle;
                continue;
            }
            qCWarning(journal::personnes,
                      "Réglage [%s] %s = %s refusé (on y attend %s) : il reprend sa valeur par défaut.",
                      qPrintable(section), qPrintable(cle), qPrintable(valeur), qPrintable(refuse->attendu));
            if (!correctes.contains(cle))
                if (const Reglage* r = reglage(cle, section))
                    appliqueDefaut(ctx, *r, sansSauvegarde);
            const bool dejaRefusee =
                std::any_of(refus.cbegin(), refus.cend(), [&cle](const Refus& r) { return r.cle == cle; });
            if (dejaRefusee)
                continue;
            refus << *refuse;
            // La place ou la taille d'une fenêtre ne vaut pas un message : la fenêtre s'ouvre à sa
            // place de départ, et le journal le dit.
            if (!refuse->auJournal)
                dits << *refuse;
        }
        // Le réglage refusé est réécrit avec la valeur retenue (et ses doubles ôtés), ou ôté quand
        // il n'en a pas (taille de fenêtre) : rien ne revient au démarrage suivant. Les autres clés
        // ne sont pas touchées.
        QList<plateforme::MagasinReglages::Paire> reparees;
        for (const auto& paire : PairesReglages(ctx, section))
            if (std::any_of(refus.cbegin(), refus.cend(),
                            [&paire](const Refus& r) { return r.cle == paire.first; }))
                reparees << paire;
        if (!reparees.isEmpty())
            magasin.ecris(kApplicationReglages, section, reparees);
        for (const Refus& r : refus)
            if (!reglage(r.cle, section) && !ctx.reglages.TaillesFenetres.contains(r.cle))
                magasin.efface(kApplicationReglages, section, r.cle);
    }
    // Un seul message pour tout le fichier.
    if (!dits.isEmpty())
        dialogues.message(MessageReglagesRefuses(dits, magasin.fichier(kApplicationReglages)),
                          plateforme::Boutons::Ok, QStringLiteral("Erreur mineure"));
    if (ctx.reglages.NomListe.isEmpty())
        appliqueDefaut(ctx, *reglage(QStringLiteral("Liste"), kSectionReglages), {});
}

} // namespace personnes
