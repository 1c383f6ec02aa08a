#include "persons/Configuration.h"

#include "shared/Texte.h"

#include <QDir>
#include <QHash>

#include <cmath>
#include <limits>
#include <optional>

namespace principal
{

namespace
{

// Position et taille d'une fenêtre : bien au-delà de tout écran (1 000 000 twips, 17 m).
constexpr double kBorneTwips = 1e6;

QString texteBooleen(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> lisBooleen(const QString& t)
{
    const QString v = t.trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("vrai") || v == QLatin1String("-1") || v == QLatin1String("1"))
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
        if (c.isDigit() || (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))) || c == QLatin1Char('.'))
            chiffres += c;
        else
            break;
    }
    return chiffres.toDouble();
}

QString texteDateEtude(const PanneauEtude& p)
{
    if (p.TexteDate.trimmed() == QLatin1String("/  /"))
    {
        const ValeurDate m = ValeurDate::maintenant();
        return m.formatJJMMAAAA() + QLatin1Char(' ') + m.formatHHmm() + QStringLiteral(":00");
    }
    // Jour, mois et année pris à leur place dans le texte.
    const QString t = p.TexteDate;
    if (const auto d = ValeurDate::lisJJMMAAAA(t.mid(0, 2) + '/' + t.mid(3, 2) + '/' + t.right(4)))
        return d->formatJJMMAAAA();
    // Texte qui ne forme pas une date : on garde la dernière date connue du calendrier.
    return p.DateCalendrier.formatJJMMAAAA();
}

std::optional<ValeurDate> lisDateEtude(const QString& t)
{
    const QString v = t.trimmed();
    const auto date = ValeurDate::lisJJMMAAAA(v.left(10));
    if (!date)
        return std::nullopt;
    if (v.size() <= 10)
        return date;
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

// Une taille hors de toute mesure d'écran est illisible comme un texte.
std::optional<QSize> lisTaille(const QString& t)
{
    const QStringList parties = t.split(QLatin1Char('x'));
    if (parties.size() != 2)
        return std::nullopt;
    bool lu[2] = {};
    const QSize taille(parties[0].trimmed().toInt(&lu[0]), parties[1].trimmed().toInt(&lu[1]));
    constexpr int kMaximum = 100000;
    if (!lu[0] || !lu[1] || taille.width() < 1 || taille.height() < 1 || taille.width() > kMaximum ||
        taille.height() > kMaximum)
        return std::nullopt;
    return taille;
}

} // namespace

QString MessageReglagesIllisibles(const QStringList& cles, const QString& fichier)
{
    QStringList citees;
    for (const QString& cle : cles)
        citees << QStringLiteral("« %1 »").arg(cle);
    const QString debut =
        cles.size() == 1
            ? QStringLiteral("La valeur du réglage %1 est illisible dans le fichier « %2 », section "
                             "[%3] : ce réglage reprend sa valeur par défaut, qui y remplace la valeur "
                             "illisible.")
            : QStringLiteral("Les valeurs des réglages %1 sont illisibles dans le fichier « %2 », section "
                             "[%3] : ces réglages reprennent leur valeur par défaut, qui y remplace les "
                             "valeurs illisibles.");
    return debut.arg(citees.join(QStringLiteral(", ")), QDir::toNativeSeparators(fichier), kSectionReglages) +
           QLatin1Char('\r') +
           QStringLiteral("Les autres réglages sont gardés. Vous pouvez choisir de nouveau ces options dans "
                          "Kelan : elles seront enregistrées dans ce même fichier.");
}

namespace
{

QList<plateforme::MagasinReglages::Paire> PairesReglages(const Contexte& ctx)
{
    const Options& o = ctx.options;
    const Reglages& r = ctx.reglages;
    const PanneauEtude& etude = ctx.panneauEtude;
    QList<plateforme::MagasinReglages::Paire> paires = {
        {"AffBrillance", texteBooleen(o.AffBrillance)},
        {"AffCouleurElement", texteBooleen(o.AffCouleurElement)},
        {"AffFaste", texteBooleen(o.AffFaste)},
        {"AffYinYang", texteBooleen(o.AffYinYang)},
        {"AffCouple", texteBooleen(o.AffCouple)},
        {"AffNumGroupe", QString::number(o.AffNumGroupe)},
        {"Langue", texteBooleen(o.Langue)},
        {"ZoneDateEtude", r.ZoneDateEtude},
        {"DateEtude", texteDateEtude(etude)},
        {"HeureEtude", texteHeure(etude.Heure)},
        {"VilleEtude", etude.TexteVille},
        {"PaysEtude", etude.TextePays},
        {"Repertoire", ctx.RepertoireAppli},
        {"Version", QStringLiteral("%1.%2").arg(KELAN_VERSION_MAJEURE).arg(KELAN_VERSION_MINEURE)},
    };
    if (!r.NomListe.isEmpty())
        paires.push_back({"Liste", r.NomListe});
    paires += QList<plateforme::MagasinReglages::Paire>{
        {"Chapitres", r.Chapitres},
        {"Identification", r.Identification},
        {"CodeAcces", r.CodeAcces},
        {"AmiIdentification", r.AmiIdentification},
        {"AmiCodeAcces", r.AmiCodeAcces},
        {"ConfFenTop", texteNombre(r.ConfFenTop)},
        {"ConfFenLeft", texteNombre(r.ConfFenLeft)},
        {"ConfFenHeight", texteNombre(r.ConfFenHeight)},
        {"ConfFenWidth", texteNombre(r.ConfFenWidth)},
        {"LargeurListe", texteNombre(r.LargeurListe)},
        {"HeureDarinko", ctx.cases.HeuresDarinko ? QStringLiteral("1") : QStringLiteral("0")},
        {"CommentDetaille", QString::number(r.CommentDetaille)},
    };
    for (auto taille = r.TaillesFenetres.cbegin(); taille != r.TaillesFenetres.cend(); ++taille)
        paires.push_back({taille.key(), texteTaille(taille.value())});
    return paires;
}

} // namespace

void SauveConfig(const Contexte& ctx, plateforme::MagasinReglages& magasin)
{
    magasin.ecris(kApplicationReglages, kSectionReglages, PairesReglages(ctx));
}

namespace
{

// Valeurs d'une première ouverture, appliquées aussi aux réglages restants après une erreur.
void appliqueDefaut(Contexte& ctx, const QString& cle, const ReactionsCases& reactions)
{
    Options& o = ctx.options;
    Reglages& r = ctx.reglages;
    if (cle == QLatin1String("AffBrillance"))
    {
        o.AffBrillance = true;
        CocheCaseAffichage(ctx, CasesAffichage::Brillance, true, reactions);
    }
    else if (cle == QLatin1String("AffCouleurElement"))
    {
        o.AffCouleurElement = true;
        CocheCaseAffichage(ctx, CasesAffichage::Couleur, true, reactions);
    }
    else if (cle == QLatin1String("AffFaste"))
    {
        o.AffFaste = false;
        CocheCaseAffichage(ctx, CasesAffichage::Influence, false, reactions);
    }
    else if (cle == QLatin1String("AffYinYang"))
    {
        o.AffYinYang = true;
        CocheCaseAffichage(ctx, CasesAffichage::Qualite, true, reactions);
    }
    else if (cle == QLatin1String("AffCouple"))
    {
        o.AffCouple = false;
        CocheCaseAffichage(ctx, CasesAffichage::Couples, false, reactions);
        ctx.cases.CoupleAstre = false;
    }
    else if (cle == QLatin1String("AffNumGroupe"))
        o.AffNumGroupe = 0;
    else if (cle == QLatin1String("Langue"))
    {
        o.Langue = true;
        CocheCaseAffichage(ctx, CasesAffichage::LangueFrancaise, false, reactions);
    }
    else if (cle == QLatin1String("ZoneDateEtude"))
        r.ZoneDateEtude.clear();
    else if (cle == QLatin1String("PaysEtude"))
        r.PaysEtude = QStringLiteral("France");
    else if (cle == QLatin1String("Liste"))
        r.NomListe = QStringLiteral("Liste Personnelle");
    else if (cle == QLatin1String("Identification"))
        r.Identification.clear();
    else if (cle == QLatin1String("CodeAcces"))
        r.CodeAcces.clear();
    else if (cle == QLatin1String("AmiIdentification"))
        r.AmiIdentification.clear();
    else if (cle == QLatin1String("AmiCodeAcces"))
        r.AmiCodeAcces.clear();
    else if (cle == QLatin1String("ConfFenTop"))
        r.ConfFenTop = 0;
    else if (cle == QLatin1String("ConfFenLeft"))
        r.ConfFenLeft = 0;
    else if (cle == QLatin1String("ConfFenHeight"))
        r.ConfFenHeight = 7050;
    else if (cle == QLatin1String("ConfFenWidth"))
        r.ConfFenWidth = 4080;
    else if (cle == QLatin1String("LargeurListe"))
        r.LargeurListe = 0;
    else if (cle == QLatin1String("HeureDarinko"))
    {
        o.HeuresDarinko = false;
        o.MeridienRefHeures = -7;
        o.MeridienRefMinutes = -45;
        CocheCaseHeures(ctx, false, reactions);
    }
    // Les autres clés (date, heure et ville d'étude, détail) gardent leur valeur de départ.
}

const QStringList kClesAppliquees = {"AffBrillance", "AffCouleurElement", "AffFaste", "AffYinYang",  "AffCouple",
                                     "AffNumGroupe", "Langue",            "ZoneDateEtude", "DateEtude", "HeureEtude",
                                     "VilleEtude",   "PaysEtude",         "Liste",    "Identification",
                                     "CodeAcces",    "AmiIdentification", "AmiCodeAcces", "ConfFenTop",
                                     "ConfFenLeft",  "ConfFenHeight",
                                     "ConfFenWidth", "LargeurListe",      "HeureDarinko", "CommentDetaille"};

// Applique une paire lue ; faux quand la valeur est illisible.
bool appliquePaire(Contexte& ctx, const QString& cle, const QString& valeur, const ReactionsCases& reactions)
{
    Options& o = ctx.options;
    Reglages& r = ctx.reglages;
    auto booleen = [&](bool& option, int caseIndex, bool caseCocheeSiVrai) {
        const auto b = lisBooleen(valeur);
        if (!b)
            return false;
        option = *b;
        CocheCaseAffichage(ctx, caseIndex, caseCocheeSiVrai ? *b : !*b, reactions);
        return true;
    };
    // Un nombre hors de ses bornes (1e30, infini) est illisible comme un texte.
    auto nombre = [&](double& cible, double borne) {
        const auto n = lisNombre(valeur);
        if (!n || !std::isfinite(*n) || std::abs(*n) > borne)
            return false;
        cible = *n;
        return true;
    };

    if (cle == QLatin1String("AffBrillance"))
        return booleen(o.AffBrillance, CasesAffichage::Brillance, true);
    if (cle == QLatin1String("AffCouleurElement"))
        return booleen(o.AffCouleurElement, CasesAffichage::Couleur, true);
    if (cle == QLatin1String("AffFaste"))
        return booleen(o.AffFaste, CasesAffichage::Influence, true);
    if (cle == QLatin1String("AffYinYang"))
        return booleen(o.AffYinYang, CasesAffichage::Qualite, true);
    if (cle == QLatin1String("AffCouple"))
    {
        if (!booleen(o.AffCouple, CasesAffichage::Couples, true))
            return false;
        ctx.cases.CoupleAstre = o.AffCouple;
        return true;
    }
    if (cle == QLatin1String("AffNumGroupe"))
    {
        double n = 0;
        if (!nombre(n, std::numeric_limits<int>::max()))
            return false;
        o.AffNumGroupe = static_cast<int>(n);
        return true;
    }
    if (cle == QLatin1String("Langue"))
        return booleen(o.Langue, CasesAffichage::LangueFrancaise, false);
    if (cle == QLatin1String("ZoneDateEtude"))
        r.ZoneDateEtude = valeur;
    else if (cle == QLatin1String("DateEtude"))
    {
        const auto d = lisDateEtude(valeur);
        if (!d)
            return false;
        ctx.panneauEtude.DateCalendrier = *d;
    }
    else if (cle == QLatin1String("HeureEtude"))
    {
        const auto h = ValeurDate::lisHHmm(valeur);
        if (!h)
            return false;
        ctx.panneauEtude.Heure = *h;
    }
    else if (cle == QLatin1String("VilleEtude"))
        r.VilleEtude = valeur;
    else if (cle == QLatin1String("PaysEtude"))
        r.PaysEtude = valeur;
    else if (cle == QLatin1String("Liste"))
        r.NomListe = valeur;
    else if (cle == QLatin1String("Identification"))
        r.Identification = valeur;
    else if (cle == QLatin1String("AmiIdentification"))
        r.AmiIdentification = valeur;
    else if (cle == QLatin1String("CodeAcces"))
        r.CodeAcces = valeur;
    else if (cle == QLatin1String("AmiCodeAcces"))
        r.AmiCodeAcces = valeur;
    else if (cle == QLatin1String("ConfFenTop"))
        return nombre(r.ConfFenTop, kBorneTwips);
    else if (cle == QLatin1String("ConfFenLeft"))
        return nombre(r.ConfFenLeft, kBorneTwips);
    else if (cle == QLatin1String("ConfFenHeight"))
        return nombre(r.ConfFenHeight, kBorneTwips);
    else if (cle == QLatin1String("ConfFenWidth"))
        return nombre(r.ConfFenWidth, kBorneTwips);
    else if (cle == QLatin1String("LargeurListe"))
    {
        // Une largeur négative n'en est pas une.
        double largeur = 0;
        if (!nombre(largeur, kBorneTwips) || largeur < 0)
            return false;
        r.LargeurListe = largeur;
    }
    else if (cle == QLatin1String("HeureDarinko"))
    {
        const auto b = lisBooleen(valeur);
        if (!b)
            return false;
        o.HeuresDarinko = *b;
        CocheCaseHeures(ctx, *b, reactions);
        o.MeridienRefHeures = -7;
        o.MeridienRefMinutes = -45;
    }
    else if (cle == QLatin1String("CommentDetaille"))
        r.CommentDetaille = valeurDebut(valeur) != 0 ? 1 : 0;
    else if (estCleTaille(cle))
    {
        // Une taille illisible ne vaut pas un message : la fenêtre reprend sa taille de départ.
        if (const auto taille = lisTaille(valeur))
            r.TaillesFenetres[cle] = *taille;
        else
            qWarning("Taille de fenêtre illisible : %s = %s", qPrintable(cle), qPrintable(valeur));
    }
    // « Repertoire », « Version », « Chapitres » et toute autre clé sont passées.
    return true;
}

} // namespace

void ChargeConfig(Contexte& ctx, plateforme::MagasinReglages& magasin, plateforme::Dialogues& dialogues,
                  const ReactionsCases& reactions)
{
    const auto paires = magasin.litSection(kApplicationReglages, kSectionReglages);
    Reglages& r = ctx.reglages;
    r.ConfFenTop = 0;
    r.ConfFenLeft = 0;
    r.ConfFenHeight = 7050;
    r.ConfFenWidth = 4080;
    r.LargeurListe = 0;
    r.TaillesFenetres.clear();
    ctx.options.FuseauChine = -8;
    // Les cases cochées à la création de la fenêtre ne disent pas les options de départ : un
    // fichier sans les clés d'affichage montrait tout coché pour un thème tracé sans rien.
    MontreOptionsDansCases(ctx);

    // Pendant la lecture, les cases ne réécrivent pas les réglages : un réglage encore à lire ne
    // doit pas être remplacé par sa valeur de départ.
    ReactionsCases sansSauvegarde = reactions;
    sansSauvegarde.sauveReglages = nullptr;

    if (paires.isEmpty())
    {
        for (const QString& cle : kClesAppliquees)
            appliqueDefaut(ctx, cle, sansSauvegarde);
        if (reactions.sauveReglages)
            reactions.sauveReglages();
        else
            SauveConfig(ctx, magasin);
        return;
    }

    // Une valeur illisible ne touche que sa clé : elle prend sa valeur par défaut, sauf si la
    // même clé a déjà été lue correctement plus haut (clé en double).
    QStringList lues;
    QStringList illisibles;
    for (const auto& [cle, valeur] : paires)
    {
        if (appliquePaire(ctx, cle, valeur, sansSauvegarde))
        {
            lues << cle;
            continue;
        }
        qWarning("Réglage illisible : %s = %s", qPrintable(cle), qPrintable(valeur));
        if (!lues.contains(cle))
            appliqueDefaut(ctx, cle, sansSauvegarde);
        if (!illisibles.contains(cle))
            illisibles << cle;
    }
    if (!illisibles.isEmpty())
    {
        dialogues.message(MessageReglagesIllisibles(illisibles, magasin.fichier(kApplicationReglages)),
                          plateforme::Boutons::Ok,
                          QStringLiteral("Erreur mineure"));
        // Une fois dit, le réglage illisible est réécrit avec la valeur retenue (et ses doubles
        // ôtés) : le message ne revient pas à chaque démarrage. Les autres clés ne sont pas touchées.
        QList<plateforme::MagasinReglages::Paire> reparees;
        for (const auto& paire : PairesReglages(ctx))
            if (illisibles.contains(paire.first))
                reparees << paire;
        magasin.ecris(kApplicationReglages, kSectionReglages, reparees);
    }
    if (r.NomListe.isEmpty())
        r.NomListe = QStringLiteral("Liste Personnelle");
}

} // namespace principal
