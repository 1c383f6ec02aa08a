#include "drawing/AidesTexte.h"

#include "shared/MarquesLecture.h"
#include "shared/Options.h"
#include "shared/Panneaux.h"
#include "shared/TablesAstres.h"
#include "shared/Texte.h"
#include "shared/VueTheme.h"

#include <QRegularExpression>
#include <initializer_list>

namespace dessin
{

namespace
{

// Ordre de deux valeurs, ou rien quand elles ne se comparent pas.
std::optional<int> Compare(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return std::nullopt;
    const QPartialOrdering ordre = QVariant::compare(a, b);
    if (ordre == QPartialOrdering::Less)
        return -1;
    if (ordre == QPartialOrdering::Greater)
        return 1;
    if (ordre == QPartialOrdering::Equivalent)
        return 0;
    return std::nullopt;
}

// Le numéro d'astre écrit entre les deux « % » d'une marque, ou 0 s'il n'en est pas un.
int NumeroAstre(QStringView chiffres)
{
    if (chiffres.size() > 3)
        return 0;
    const int n = texte::LisChiffres(chiffres).value_or(0);
    return TablesAstres::kNombre >= n && n >= 1 ? n : 0;
}

// « [masculin|féminin] » : la forme du sexe du natif.
QString ResoutMarquesGenre(const QString& texte, bool homme)
{
    return texte::ResoutMarquesDoubles(texte, u'[', u']', homme);
}

// Ce que le nom d'un astre reçoit devant lui.
enum class Determinant
{
    Aucun,   // nom seul : titre, liste, apposition (« les barres %99% et %105% »)
    Article, // le, la, l', les
    De,      // du, de la, de l', des
    A,       // au, à la, à l', aux
};

QString FormeDeterminant(Determinant d, bool feminin, bool pluriel, bool elision)
{
    switch (d)
    {
    case Determinant::Aucun:
        return {};
    case Determinant::Article:
        return pluriel   ? QStringLiteral("les")
               : elision ? QStringLiteral("l'")
               : feminin ? QStringLiteral("la")
                         : QStringLiteral("le");
    case Determinant::De:
        return pluriel   ? QStringLiteral("des")
               : elision ? QStringLiteral("de l'")
               : feminin ? QStringLiteral("de la")
                         : QStringLiteral("du");
    case Determinant::A:
        return pluriel   ? QStringLiteral("aux")
               : elision ? QStringLiteral("à l'")
               : feminin ? QStringLiteral("à la")
                         : QStringLiteral("au");
    }
    return {};
}

// Le nom imprimé s'élide devant une voyelle ; en français aussi devant h (« l'Homme Fort ») : aucun
// nom français d'astre ne commence par un h aspiré, sinon « Huit Sièges », qui est au pluriel. Un
// nom vietnamien qui commence par une consonne (H compris) ne s'élide jamais.
bool Elide(const QString& nom, bool nomFrancais)
{
    if (nom.isEmpty())
        return false;
    const QString base = nom.left(1).normalized(QString::NormalizationForm_D).toLower();
    const QChar c = base.isEmpty() ? QChar() : base[0];
    return QStringLiteral("aeiouy").contains(c) || (nomFrancais && c == u'h');
}

bool LettreDeMot(QChar c)
{
    return c.isLetterOrNumber() || c == u'\'' || c == QChar(0x2019);
}

// Ce qui précède une marque dans le texte.
struct Jeton
{
    enum Sorte
    {
        Debut,       // début du texte
        Paragraphe,  // \par ou \line
        Ponctuation, // un signe
        Mot,
        Nom, // le nom d'astre écrit juste avant
    };
    Sorte sorte = Debut;
    qsizetype debut = 0;
    qsizetype fin = 0;
    QString mot; // en minuscules, apostrophe droite ; le signe pour une ponctuation
};

// Le jeton qui finit avant la position fin, par-dessus les blancs, les accolades et les mots de
// contrôle du texte riche. finNom : là où finit le dernier nom d'astre écrit (-1 sans nom).
Jeton JetonAvant(const QString& t, qsizetype fin, qsizetype finNom)
{
    qsizetype i = fin;
    while (i > 0)
    {
        if (i == finNom)
            return {Jeton::Nom, i, i, {}};
        const QChar c = t[i - 1];
        if (c.isSpace() || c == u'{' || c == u'}')
        {
            --i;
            continue;
        }
        if (LettreDeMot(c))
        {
            qsizetype d = i - 1;
            while (d > 0 && LettreDeMot(t[d - 1]))
                --d;
            if (d > 0 && t[d - 1] == u'\\')
            {
                qsizetype lettres = d;
                while (lettres < i && t[lettres].isLetter())
                    ++lettres;
                const QStringView controle = QStringView(t).mid(d, lettres - d);
                if (controle == u"par" || controle == u"line")
                    return {Jeton::Paragraphe, d - 1, i, {}};
                i = d - 1;
                continue;
            }
            QString mot = t.mid(d, i - d).toLower();
            mot.replace(QChar(0x2019), u'\'');
            return {Jeton::Mot, d, i, mot};
        }
        return {Jeton::Ponctuation, i - 1, i, QString(c)};
    }
    return {};
}

bool EstUnDe(const QString& mot, std::initializer_list<const char16_t*> liste)
{
    for (const char16_t* m : liste)
        if (mot == QStringView(m))
            return true;
    return false;
}

// Les mots après lesquels un nom d'astre va sans article : déterminants, et noms communs qu'il
// précise (« son compagnon %4% », « les barres %99% et %105% », « astres de perte %10% »).
bool AppelleNomNu(const QString& mot)
{
    return EstUnDe(mot, {u"un",          u"une",       u"ce",         u"cet",    u"cette",  u"ces",
                         u"son",         u"sa",        u"ses",        u"leur",   u"leurs",  u"mon",
                         u"ma",          u"mes",       u"notre",      u"nos",    u"votre",  u"vos",
                         u"chaque",      u"aucun",     u"aucune",     u"quel",   u"quelle", u"astre",
                         u"astres",      u"étoile",    u"étoiles",    u"barre",  u"barres", u"délivrance",
                         u"délivrances", u"assistant", u"assistants", u"noble",  u"nobles", u"lettre",
                         u"lettres",     u"vertu",     u"vertus",     u"perte",  u"pertes", u"deuil",
                         u"compagnon",   u"compagne",  u"compagnons", u"couple", u"groupe", u"série",
                         u"trigone",     u"index",     u"nom"});
}

// La place d'une marque : ce que le nom reçoit, le début du texte qu'il remplace (les mots
// d'article ou de préposition déjà écrits) et la majuscule de début de phrase.
struct Place
{
    Determinant determinant = Determinant::Article;
    qsizetype debut = -1; // début des mots remplacés, -1 quand rien n'est remplacé
    qsizetype finMots = -1;
    bool majuscule = false;
};

struct DernierNom
{
    qsizetype fin = -1;
    Determinant determinant = Determinant::Aucun;
};

// Dans une énumération (« de %15%, %16% ou %99% »), le nom reprend la préposition du précédent.
Place ReprendPrecedent(const DernierNom& dernier)
{
    Place place;
    place.determinant = dernier.determinant;
    return place;
}

Place PlaceDeMarque(const QString& t, qsizetype p, const DernierNom& dernier)
{
    Place place;
    const Jeton j = JetonAvant(t, p, dernier.fin);
    switch (j.sorte)
    {
    case Jeton::Debut:
    case Jeton::Paragraphe:
        place.majuscule = true;
        return place;
    case Jeton::Nom:
        place.determinant = Determinant::Aucun;
        return place;
    case Jeton::Ponctuation:
        if (QStringLiteral(".!?\u2026").contains(j.mot))
            place.majuscule = true;
        else if (j.mot == u"," && JetonAvant(t, j.debut, dernier.fin).sorte == Jeton::Nom)
            return ReprendPrecedent(dernier);
        else if ((j.mot == u"-" || j.mot == u"/") && j.debut == dernier.fin)
            place.determinant = Determinant::Aucun;
        return place;
    case Jeton::Mot:
        break;
    }
    const auto remplace = [&](Determinant d, qsizetype debut)
    {
        place.determinant = d;
        place.debut = debut;
        place.finMots = j.fin;
        place.majuscule = t[debut].isUpper();
        return place;
    };
    const QString& w = j.mot;
    if (EstUnDe(w, {u"le", u"la", u"les", u"l'"}))
    {
        // « de la », « à l' » : la préposition fait corps avec l'article.
        const Jeton avant = JetonAvant(t, j.debut, dernier.fin);
        const bool colle = avant.sorte == Jeton::Mot &&
                           QStringView(t).mid(avant.fin, j.debut - avant.fin).trimmed().isEmpty();
        if (colle && EstUnDe(avant.mot, {u"de", u"d'"}))
            return remplace(Determinant::De, avant.debut);
        if (colle && avant.mot == u"à")
            return remplace(Determinant::A, avant.debut);
        return remplace(Determinant::Article, j.debut);
    }
    if (EstUnDe(w, {u"du", u"des", u"de", u"d'"}))
        return remplace(Determinant::De, j.debut);
    if (EstUnDe(w, {u"au", u"aux", u"à"}))
        return remplace(Determinant::A, j.debut);
    if (AppelleNomNu(w))
    {
        place.determinant = Determinant::Aucun;
        return place;
    }
    if (EstUnDe(w, {u"et", u"ou", u"ni"}) && JetonAvant(t, j.debut, dernier.fin).sorte == Jeton::Nom)
        return ReprendPrecedent(dernier);
    return place;
}

// Remplace les marques d'astres du texte ; en prose (articles), chaque nom reçoit le déterminant
// que sa place demande.
void RemplaceMarques(const VueTheme& ctx, QString& texte, bool gras, bool articles)
{
    static const QRegularExpression marqueSeule(QStringLiteral("^\\s*%\\d+%\\s*$"));
    const bool nomSeul = !articles || marqueSeule.match(texte).hasMatch();
    DernierNom dernier;
    qsizetype debut = 0;
    while (true)
    {
        const qsizetype p = texte.indexOf(u'%', debut);
        if (p < 0)
            break;
        const qsizetype q = texte.indexOf(u'%', p + 1);
        if (q < 0)
            break; // pas de « % » fermant : le reste est laissé tel quel
        const int n = NumeroAstre(QStringView(texte).mid(p + 1, q - p - 1));
        if (n == 0)
        {
            // Pas une marque : ce « % » reste, et le suivant peut en ouvrir une.
            debut = p + 1;
            continue;
        }
        const QString& nom =
            ctx.options.Langue ? ctx.astres.NomsChinoisAstres(n) : ctx.astres.NomsFrancaisAstres(n);
        const QString rendu = gras ? QStringLiteral("{\\b ") + nom + u'}' : nom;
        Place place;
        if (nomSeul)
            place.determinant = Determinant::Aucun;
        else
            place = PlaceDeMarque(texte, p, dernier);
        const FicheAstre& fiche = ctx.astres.reference().fiches(n);
        // Le nom vietnamien est le nom propre d'un seul astre : il garde le genre du nom français,
        // jamais son pluriel (« le Thất Sát », non « les Thất Sát »).
        const bool pluriel = fiche.Pluriel && !ctx.options.Langue;
        QString determinant =
            FormeDeterminant(place.determinant, fiche.Feminin, pluriel, Elide(nom, !ctx.options.Langue));
        if (place.majuscule && !determinant.isEmpty())
            determinant[0] = determinant[0].toUpper();
        if (!determinant.isEmpty() && !determinant.endsWith(u'\''))
            determinant += u' ';
        qsizetype depuis = p;
        QString nouveau = determinant + rendu;
        if (place.debut >= 0)
        {
            // Les mots déjà écrits (« de », « la »…) cèdent la place ; ce qui les séparait de la
            // marque (mise en forme) reste, sans l'espace qui les suivait.
            QString entre = texte.mid(place.finMots, p - place.finMots);
            if (entre.trimmed().isEmpty())
                entre.clear();
            else if (entre.startsWith(u' '))
                entre.remove(0, 1);
            depuis = place.debut;
            nouveau = entre + nouveau;
        }
        texte.replace(depuis, q + 1 - depuis, nouveau);
        // Reprise après le nom : un nom qui contiendrait lui-même un « % » ne relance rien.
        debut = depuis + nouveau.size();
        dernier = {debut, place.determinant};
    }
}

QString Resout(const VueTheme& ctx, QString& texte, bool gras, bool articles)
{
    // Le côté que garde un palais est choisi avant ce passage : ici les phrases restent toutes.
    // Un accord en nombre que la lecture d'un palais n'a pas réduit suit une énumération entière.
    texte = texte::DefaitMarques(
        texte::ResoutMarquesNombre(ResoutMarquesGenre(texte, ctx.panneauNaissance.Homme), true));
    RemplaceMarques(ctx, texte, gras, articles);
    return texte;
}

} // namespace

QVariant RetourneMaximum(const QVariant& a, const QVariant& b)
{
    return Compare(a, b) == 1 ? a : b;
}

QVariant RetourneMinimum(const QVariant& a, const QVariant& b)
{
    return Compare(a, b) == -1 ? a : b;
}

QString MarqueNomsAstresRtf(const VueTheme& ctx, QString& texte)
{
    return Resout(ctx, texte, true, true);
}

QString RemplaceNomsAstres(const VueTheme& ctx, QString& texte)
{
    return Resout(ctx, texte, false, false);
}

} // namespace dessin
