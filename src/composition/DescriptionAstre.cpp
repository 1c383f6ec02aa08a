#include "composition/DescriptionAstre.h"

#include "composition/CodesPalais.h"
#include "drawing/AidesTexte.h"
#include "shared/Contexte.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace composition
{

namespace
{

// Astres natals du palais : primaires, puis secondaires et tertiaires hors astres de l'année.
bool AstreDansPalais(const TypePalais& p, int numAstre)
{
    for (int i = 1; i <= TypePalais::kLignes; ++i)
        if (p.AstresPrimaires(i) == numAstre)
            return true;
    return PortePalais(p, numAstre, false);
}

constexpr int kBarreCoupe = 99;
constexpr int kBarreNeant = 105;

// L'astre se tient au palais, en face, en trigone ou dans l'un des deux palais qui l'encadrent.
bool AstreAutourDuPalais(const Contexte& ctx, int numAstre, int NumPalais)
{
    const std::array<int, 4> examines = PalaisExamines(NumPalais);
    for (int q :
         {examines[0], examines[1], examines[2], examines[3], NumPalais % 12 + 1, (NumPalais + 10) % 12 + 1})
    {
        if (numAstre == kBarreCoupe   ? BarreCouvre(ctx.astres.PalaisBarreCoupe, q)
            : numAstre == kBarreNeant ? BarreCouvre(ctx.astres.PalaisBarreNeant, q)
                                      : AstreDansPalais(ctx.palais.TabPalais(q), numAstre))
            return true;
    }
    return false;
}

// Les noms français des astres, les plus longs d'abord (« Grâce Lumineuse » avant « Lune »),
// lus une fois par table de noms. Un nom se reconnaît à ses capitales : « la Maladie » est
// l'astre, « la maladie » le mot.
struct NomsAstres
{
    QString cle;
    QRegularExpression motif;
    QHash<QString, int> numeros;
};

const NomsAstres& NomsDesAstres(const Contexte& ctx)
{
    thread_local NomsAstres noms;
    QString cle;
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
        cle += ctx.astres.NomsFrancaisAstres(n) + u'|';
    if (cle == noms.cle && noms.motif.isValid())
        return noms;
    noms.cle = cle;
    noms.numeros.clear();
    QStringList liste;
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
    {
        const QString nom = ctx.astres.NomsFrancaisAstres(n).trimmed();
        if (nom.size() < 3 || noms.numeros.contains(nom))
            continue;
        noms.numeros.insert(nom, n);
        liste << QRegularExpression::escape(nom);
    }
    std::sort(liste.begin(), liste.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    noms.motif = QRegularExpression(liste.isEmpty() ? QStringLiteral("(?!)")
                                                    : QStringLiteral("(?<!\\p{L})(") + liste.join(u'|') +
                                                          QStringLiteral(")(?!\\p{L})"));
    return noms;
}

// Un membre de phrase qui nomme d'autres astres que le sien (« %n% » ou en toutes lettres) :
// vrai si l'un d'eux entoure le palais.
std::optional<bool> CompagnieDuMembre(const Contexte& ctx, const NomsAstres& noms, const QString& membre,
                                      int NumPalais, int numAstre)
{
    static const QRegularExpression reference(QStringLiteral("%(\\d+)%"));
    QVector<int> nommes;
    for (const QRegularExpressionMatch& m : reference.globalMatch(membre))
        nommes << m.captured(1).toInt();
    for (const QRegularExpressionMatch& m : noms.motif.globalMatch(membre))
        nommes << noms.numeros.value(m.captured(1));
    bool nomme = false;
    for (int n : nommes)
    {
        if (n == numAstre || n < 1)
            continue;
        nomme = true;
        if (AstreAutourDuPalais(ctx, n, NumPalais))
            return true;
    }
    if (nomme)
        return false;
    return std::nullopt;
}

// Dans un membre gardé pour l'un de ses compagnons, une énumération d'astres au choix (« avec
// l'Obstacle ou le Châtiment Céleste », « de la Prospérité, du Trésor Céleste ou du Gardien des
// Biens ») ne garde que ceux qui entourent le palais : le texte ne nomme pas un astre absent. Réduite
// à un seul astre, ce qui s'accorde à elle (« ⟨tient|tiennent⟩ ») prend le singulier. Une
// énumération en « et » reste entière, son verbe s'accorde à tous.
QString OteAlternativesAbsentes(const Contexte& ctx, const NomsAstres& noms, const QString& membre,
                                int NumPalais, int numAstre)
{
    static const QRegularExpression article(
        QStringLiteral("(?:(?<!\\p{L})(?:[Dd]e la|[Dd]e l['’]|[Àà] la|[Àà] l['’]|[Ll]e|[Ll]a|[Ll]es|[Ll]['’]|"
                       "[Dd]u|[Dd]es|[Aa]u|[Aa]ux)\\s?)$"));
    struct Element
    {
        qsizetype debut; // article compris
        qsizetype fin;
        bool present;
    };
    QVector<Element> elements;
    for (const QRegularExpressionMatch& m : noms.motif.globalMatch(membre))
    {
        const int n = noms.numeros.value(m.captured(1));
        const QString avant = membre.left(m.capturedStart(1));
        const QRegularExpressionMatch a = article.match(avant);
        const qsizetype debut = a.hasMatch() ? a.capturedStart() : m.capturedStart(1);
        elements.append({debut, m.capturedEnd(1), n == numAstre || AstreAutourDuPalais(ctx, n, NumPalais)});
    }
    QString resultat = membre;
    // Les énumérations, de la dernière à la première pour garder les positions.
    for (qsizetype fin = elements.size() - 1; fin > 0;)
    {
        qsizetype debut = fin;
        bool alternative = false;
        while (debut > 0)
        {
            const QString entre =
                membre.mid(elements[debut - 1].fin, elements[debut].debut - elements[debut - 1].fin);
            if (entre == QStringLiteral(" ou "))
                alternative = true;
            else if (entre != QStringLiteral(", "))
                break;
            --debut;
        }
        const QString finale =
            debut < fin ? membre.mid(elements[fin - 1].fin, elements[fin].debut - elements[fin - 1].fin)
                        : QString();
        QStringList gardes;
        for (qsizetype i = debut; i <= fin; ++i)
            if (elements[i].present)
                gardes << membre.mid(elements[i].debut, elements[i].fin - elements[i].debut);
        if (alternative && finale == QStringLiteral(" ou ") && !gardes.isEmpty() &&
            gardes.size() <= fin - debut)
        {
            const bool majuscule = membre[elements[debut].debut].isUpper();
            QString liste = gardes.size() == 1 ? gardes[0]
                                               : gardes.mid(0, gardes.size() - 1).join(QStringLiteral(", ")) +
                                                     QStringLiteral(" ou ") + gardes.last();
            if (majuscule)
                liste[0] = liste[0].toUpper();
            if (gardes.size() == 1)
            {
                // Ce qui suit l'énumération jusqu'au nom suivant, que les énumérations d'après
                // n'ont pas déplacé.
                const qsizetype queue = elements[fin].fin;
                const qsizetype bout = fin + 1 < elements.size() ? elements[fin + 1].debut : membre.size();
                resultat.replace(queue, bout - queue,
                                 dessin::ResoutMarquesNombre(membre.mid(queue, bout - queue), false));
            }
            resultat.replace(elements[debut].debut, elements[fin].fin - elements[debut].debut, liste);
        }
        fin = debut - 1;
    }
    return resultat;
}

// Un membre qui s'ouvre sur l'éclat de l'astre (« Brillant, … », « déchu, … ») : vrai s'il vaut
// pour le degré de l'astre dans ce palais. Un astre au temple, prospère ou en place (3 à 5) ne se
// lit pas déchu, un astre tombé (1) ne se lit pas brillant ; un astre d'éclat moyen (2) ou sans
// degré garde les deux lectures.
std::optional<bool> EclatDuMembre(const QString& membre, int degre)
{
    static const QRegularExpression brillant(
        QStringLiteral(
            "^(brillante?s?|lumineux|lumineuses?|bien placée?s?|bien éclairée?s?|au temple)(?!\\p{L})"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dechu(
        QStringLiteral(
            "^(déchue?s?|ternes?|ternie?s?|obscure?s?|éteinte?s?|mal placée?s?|moins bien placée?s?|"
            "tombée?s?)(?!\\p{L})"),
        QRegularExpression::CaseInsensitiveOption);
    const QString debut = membre.trimmed();
    if (debut.contains(brillant))
        return degre != 1;
    if (debut.contains(dechu))
        return degre < 3;
    return std::nullopt;
}

// Une phrase réduite aux membres que la compagnie du palais et l'éclat de l'astre justifient ;
// vide si rien ne reste.
QString PhraseDansPalais(const Contexte& ctx, const NomsAstres& noms, const QString& phrase, int NumPalais,
                         int numAstre, int degre)
{
    // La marque d'axe qui enveloppe la phrase (« ⟦axe+ Brillant, … ; terne, …⟧ ») se met de côté :
    // ses membres se jugent sur leurs premiers mots, et elle reste entière autour de ce qui reste.
    static const QRegularExpression ouverture(QStringLiteral("^\u27E6[\\p{L}_]+[+-] ?"));
    constexpr QChar kFerme(0x27E7);
    if (const QRegularExpressionMatch m = ouverture.match(phrase); m.hasMatch() || phrase.endsWith(kFerme))
    {
        const QString ouvre = m.captured();
        const QString ferme = phrase.endsWith(kFerme) ? QString(kFerme) : QString();
        const QString dedans =
            PhraseDansPalais(ctx, noms, phrase.mid(ouvre.size(), phrase.size() - ouvre.size() - ferme.size()),
                             NumPalais, numAstre, degre);
        if (!dedans.isEmpty())
            return ouvre + dedans + ferme;
        // Une marque sur plusieurs phrases garde le bord que portait la phrase partie.
        return !ouvre.isEmpty() && !ferme.isEmpty() ? QString() : ouvre.trimmed() + ferme;
    }
    QString corps = phrase;
    QString fin;
    while (!corps.isEmpty() && QStringLiteral(".!?…").contains(corps.back()))
        fin.prepend(corps.back()), corps.chop(1);
    QStringList gardes;
    bool precedentGarde = true;
    bool premierEcarte = false;
    const QStringList membres = corps.split(u';');
    for (int i = 0; i < membres.size(); ++i)
    {
        const std::optional<bool> compagnie = CompagnieDuMembre(ctx, noms, membres[i], NumPalais, numAstre);
        const std::optional<bool> eclat = EclatDuMembre(membres[i], degre);
        const bool garde =
            compagnie || eclat ? compagnie.value_or(true) && eclat.value_or(true) : precedentGarde;
        precedentGarde = garde;
        if (garde)
            gardes << (compagnie.value_or(false)
                           ? OteAlternativesAbsentes(ctx, noms, membres[i], NumPalais, numAstre).trimmed()
                           : membres[i].trimmed());
        else if (i == 0)
            premierEcarte = true;
    }
    if (gardes.isEmpty())
        return {};
    QString resultat = gardes.join(QStringLiteral(" ; "));
    // « avec X, … » devient le début de la phrase quand le membre qui l'ouvrait est parti.
    if (premierEcarte)
        resultat[0] = resultat[0].toUpper();
    return resultat + fin;
}

} // namespace

QString TexteDansPalais(const Contexte& ctx, int numAstre, const QString& description, int NumPalais,
                        int degre, bool premiereGardee)
{
    if (NumPalais < 1 || NumPalais > 12)
        return description;
    // Les paragraphes gardent leurs séparations (\\par) ; celle d'un paragraphe vidé part avec lui.
    static const QRegularExpression separation(QStringLiteral("(\\s*\\\\par\\b\\s*)+"));
    static const QRegularExpression finPhrase(QStringLiteral("(?<=[.!?…])\\s+"));
    const NomsAstres& noms = NomsDesAstres(ctx);
    QString resultat;
    bool premiere = premiereGardee;
    qsizetype debut = 0;
    auto ajouteParagraphe = [&](const QString& texte, const QString& apres)
    {
        QStringList phrases;
        for (const QString& phrase : texte.split(finPhrase, Qt::SkipEmptyParts))
        {
            const QString gardee =
                std::exchange(premiere, false)
                    ? phrase.trimmed()
                    : PhraseDansPalais(ctx, noms, phrase.trimmed(), NumPalais, numAstre, degre);
            if (!gardee.isEmpty())
                phrases << gardee;
        }
        if (!phrases.isEmpty())
            resultat += phrases.join(u' ') + apres;
    };
    for (const QRegularExpressionMatch& m : separation.globalMatch(description))
    {
        ajouteParagraphe(description.mid(debut, m.capturedStart() - debut), m.captured());
        debut = m.capturedEnd();
    }
    ajouteParagraphe(description.mid(debut), {});
    static const QRegularExpression separationFinale(QStringLiteral("(\\s*\\\\par\\b\\s*)+$"));
    return resultat.remove(separationFinale);
}

QString TexteSelonEclatGroupe(const QString& texte, int brillance)
{
    if (brillance == 0)
        return texte;
    // Un groupe se dit brillant ou éteint au fil de la phrase (« Autour de l'Individualité
    // brillent… ») : la phrase entière part quand elle contredit l'éclat du groupe.
    static const QRegularExpression brillant(QStringLiteral("(?<!\\p{L})(brill|lumin|rayonn|éclat)\\p{L}*"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression eteint(QStringLiteral("(?<!\\p{L})(éteint|tern|obscur|déchu)\\p{L}*"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression finPhrase(QStringLiteral("(?<=[.!?…])\\s+"));
    const QRegularExpression& contraire = brillance < 0 ? brillant : eteint;
    QStringList gardees;
    for (const QString& phrase : texte.split(finPhrase, Qt::SkipEmptyParts))
        if (!phrase.contains(contraire))
            gardees << phrase;
    return gardees.join(u' ');
}

QString DescriptionDansPalais(const Contexte& ctx, int numAstre, const QString& description, int NumPalais)
{
    if (NumPalais < 1 || NumPalais > 12 || numAstre < 1 || numAstre > TablesAstres::kNombre)
        return description;
    return TexteDansPalais(ctx, numAstre, description, NumPalais,
                           ctx.astres.reference().fiches(numAstre).Brillances(NumPalais), true);
}

} // namespace composition
