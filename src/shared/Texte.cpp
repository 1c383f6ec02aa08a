#include "shared/Texte.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

namespace texte
{

QString NettoieTexte(const QVariant& valeur)
{
    if (valeur.isNull() || valeur.typeId() != QMetaType::QString)
        return {};
    return SansBlancs(valeur.toString());
}

QString SansBlancs(const QString& t)
{
    qsizetype debut = 0;
    qsizetype fin = t.size();
    while (debut < fin && t[debut] == QLatin1Char(' '))
        ++debut;
    while (fin > debut && t[fin - 1] == QLatin1Char(' '))
        --fin;
    return t.mid(debut, fin - debut);
}

QStringList Decoupe(const QString& texte, const QString& separateur)
{
    if (texte.isEmpty())
        return {};
    return texte.split(separateur);
}

QString FormatDecimal2(double valeur)
{
    // Arrondi au centième d'abord, pour que -0.001 ne s'écrive pas "-0.00".
    double arrondi = std::round(valeur * 100.0) / 100.0;
    if (arrondi == 0.0)
        arrondi = 0.0;
    return QString::number(arrondi, 'f', 2);
}

double LisNombre(const QString& texte, bool* ok)
{
    QString t = texte.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool lu = false;
    const double v = t.toDouble(&lu);
    if (ok)
        *ok = lu;
    return lu ? v : 0.0;
}

bool DecalageLisible(double hmn)
{
    return std::isfinite(hmn) && std::abs(hmn) <= 24.0;
}

HeuresMinutes DecoupeHMn(double hmn)
{
    HeuresMinutes r;
    r.heures = static_cast<int>(std::trunc(hmn));
    r.minutes = static_cast<int>(std::lround((hmn - r.heures) * 100.0));
    if (std::abs(r.minutes) >= 60)
    {
        // 4.995 arrondi donne 100 minutes : on reporte sur les heures.
        r.heures += r.minutes / 60;
        r.minutes %= 60;
    }
    return r;
}

void AjouteChiffres(QString& texte, int n, int largeur)
{
    int plafond = 1;
    for (int i = 0; i < largeur; ++i)
        plafond *= 10;
    if (n < 0 || n >= plafond)
    {
        texte += QStringLiteral("%1").arg(n, largeur, 10, QLatin1Char('0'));
        return;
    }
    const qsizetype debut = texte.size();
    texte.resize(debut + largeur);
    QChar* const chiffres = texte.data() + debut;
    for (int i = largeur - 1; i >= 0; --i, n /= 10)
        chiffres[i] = QLatin1Char(static_cast<char>('0' + n % 10));
}

std::optional<int> LisChiffres(QStringView texte)
{
    if (texte.isEmpty() || texte.size() > 9)
        return std::nullopt;
    int n = 0;
    for (const QChar c : texte)
    {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace texte

namespace texte
{

namespace
{

constexpr QChar kInsecable(0x00A0);
constexpr QChar kFineInsecable(0x202F);

bool EstBlanc(QChar c)
{
    return c == u' ' || c == kInsecable || c == kFineInsecable || c == u'\t' || c == u'\r' || c == u'\n';
}

// L'espace qui précède un signe double : fine devant « ; ! ? », insécable ailleurs.
QChar EspaceAvant(QChar signe)
{
    return signe == u';' || signe == u'!' || signe == u'?' ? kFineInsecable : kInsecable;
}

// Un « % » de pourcentage : après un nombre (« 50% », « 50 % ») qui n'est pas le numéro d'une
// marque d'astre « %12% », et sans lettre ni chiffre collé après (« %d », « %1 » d'un gabarit).
bool EstPourcentage(const QString& t, qsizetype i)
{
    if (i + 1 < t.size() && (t[i + 1].isLetterOrNumber() || t[i + 1] == u'%'))
        return false;
    qsizetype j = i - 1;
    if (j >= 0 && t[j] == u' ')
        --j;
    if (j < 0 || !t[j].isDigit())
        return false;
    while (j >= 0 && (t[j].isDigit() || t[j] == u'.' || t[j] == u','))
        --j;
    return j < 0 || t[j] != u'%';
}

// Une marque de pluriel ou de genre collée au mot : « astre(s) », « né(e) », « palais(x) ».
bool EstMarqueCollee(const QString& t, qsizetype i)
{
    qsizetype j = i + 1;
    while (j < t.size() && j - i <= 3 && t[j].isLower())
        ++j;
    return j > i + 1 && j < t.size() && t[j] == u')' && t[i - 1].isLetter();
}

// Un signe qui ponctue la phrase plutôt qu'une adresse ou une heure : suivi d'un blanc, de la
// fin, d'un autre signe de fin ou d'une fermeture.
bool FinDePhrase(const QString& t, qsizetype i)
{
    if (i + 1 >= t.size())
        return true;
    const QChar suivant = t[i + 1];
    return EstBlanc(suivant) || suivant == u')' || suivant == u']' || suivant == u'»' || suivant == u'!' ||
           suivant == u'?' || suivant == u'"';
}

// Une lettre de lecteur seule devant « : » (« le lecteur A: »).
bool EstLecteur(const QString& t, qsizetype i)
{
    return t[i] == u':' && i >= 1 && t[i - 1].isUpper() && (i == 1 || EstBlanc(t[i - 2]));
}

// Ce qui peut précéder un signe double collé pour qu'une espace lui soit ajoutée.
bool FinDeMot(QChar c)
{
    return c.isLetterOrNumber() || c == u')' || c == u']' || c == u'»' || c == u'’' || c == u'"';
}

// Le texte typographié, et pour chacun de ses caractères l'indice du caractère d'origine qu'il
// remplace ou accompagne.
struct TexteCompose
{
    QString texte;
    std::vector<qsizetype> origine;

    void ajoute(QChar c, qsizetype i)
    {
        texte += c;
        origine.push_back(i);
    }
};

// Une entité HTML (« &amp; ») finit par un « ; » qui n'est pas de la ponctuation.
bool FinEntite(const QString& t, qsizetype i)
{
    qsizetype j = i - 1;
    while (j >= 0 && (t[j].isLetterOrNumber() || t[j] == u'#'))
        --j;
    return j >= 0 && j < i - 1 && t[j] == u'&';
}

TexteCompose Typographier(const QString& t)
{
    TexteCompose r;
    r.texte.reserve(t.size() + 8);
    r.origine.reserve(static_cast<std::size_t>(t.size()) + 8);
    for (qsizetype i = 0; i < t.size(); ++i)
    {
        const QChar c = t[i];
        const QChar precedent = i > 0 ? t[i - 1] : QChar();
        if (c == u'\'' && i > 0 && i + 1 < t.size() && precedent.isLetter() && t[i + 1].isLetter())
        {
            r.ajoute(QChar(0x2019), i);
            continue;
        }
        const bool signeDouble = c == u':' || (c == u';' && !FinEntite(t, i)) || c == u'!' || c == u'?' ||
                                 c == u'»' || (c == u'%' && EstPourcentage(t, i));
        if (signeDouble && i > 0)
        {
            const QChar espace = EspaceAvant(c);
            if (precedent == u' ')
                r.texte.back() = espace;
            else if (c == u'»' ? !EstBlanc(precedent) && precedent != u'«'
                               : FinDeMot(precedent) && FinDePhrase(t, i) && !EstLecteur(t, i))
                r.ajoute(espace, i);
        }
        if (c == u'(' && i > 0 && precedent.isLetterOrNumber() && !EstMarqueCollee(t, i))
            r.ajoute(u' ', i);
        r.ajoute(c, i);
        if (c == u'«' && i + 1 < t.size())
        {
            if (t[i + 1] == u' ')
            {
                r.ajoute(kInsecable, i);
                ++i;
            }
            else if (!EstBlanc(t[i + 1]) && t[i + 1] != u'»')
                r.ajoute(kInsecable, i);
        }
    }
    return r;
}

} // namespace

bool DemandeTypographie(QStringView texte)
{
    for (const QChar c : texte)
        switch (c.unicode())
        {
        case u'\'':
        case u':':
        case u';':
        case u'!':
        case u'?':
        case u'%':
        case u'«':
        case u'»':
        case u'(':
            return true;
        default:
            break;
        }
    return false;
}

QString Typographie(const QString& texte)
{
    if (!DemandeTypographie(texte))
        return texte;
    // Un thème et ses pages écrivent cent fois les mêmes libellés (« (M) », « Décennie 1 [2-11] ») :
    // la composition d'un texte déjà vu est reprise telle quelle. La mémoire est propre au fil et
    // bornée : pleine, elle repart de zéro.
    thread_local QHash<QString, QString> dejaComposes;
    if (const auto vu = dejaComposes.constFind(texte); vu != dejaComposes.cend())
        return vu.value();
    constexpr qsizetype kTextesRetenus = 4096;
    if (dejaComposes.size() >= kTextesRetenus)
        dejaComposes.clear();
    QString compose = Typographier(texte).texte;
    dejaComposes.insert(texte, compose);
    return compose;
}

bool Typographie(std::span<QString> morceaux)
{
    if (std::none_of(morceaux.begin(), morceaux.end(),
                     [](const QString& m) { return DemandeTypographie(m); }))
        return false;
    if (morceaux.size() == 1)
    {
        QString compose = Typographie(morceaux.front());
        if (compose == morceaux.front())
            return false;
        morceaux.front() = std::move(compose);
        return true;
    }
    QString tout;
    std::vector<std::size_t> morceauDe; // le morceau de chaque caractère d'origine
    for (std::size_t m = 0; m < morceaux.size(); ++m)
    {
        tout += morceaux[m];
        morceauDe.insert(morceauDe.end(), static_cast<std::size_t>(morceaux[m].size()), m);
    }
    const TexteCompose compose = Typographier(tout);
    if (compose.texte == tout)
        return false;
    for (QString& m : morceaux)
        m.clear();
    for (qsizetype k = 0; k < compose.texte.size(); ++k)
        morceaux[morceauDe[static_cast<std::size_t>(compose.origine[static_cast<std::size_t>(k)])]] +=
            compose.texte[k];
    return true;
}

} // namespace texte
