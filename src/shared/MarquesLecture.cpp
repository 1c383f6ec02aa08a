#include "shared/MarquesLecture.h"

#include "shared/Texte.h"

#include <QHash>
#include <QRegularExpression>

namespace texte
{

namespace
{

bool EstEtiquetteAxe(const QString& e)
{
    static const QRegularExpression axe(QStringLiteral("^[a-z][a-z_]*[+-]$"));
    return axe.match(e).hasMatch();
}

// « 58/30 » (l'un ou l'autre) ou « 58+30 » (l'un et l'autre).
bool LisListe(QStringView liste, Condition& c)
{
    const bool tous = liste.contains(u'+');
    if (tous && liste.contains(u'/'))
        return false;
    for (QStringView n : liste.split(tous ? u'+' : u'/'))
    {
        const std::optional<int> numero = LisChiffres(n);
        if (!numero || *numero < 1 || *numero > 114)
            return false;
        c.astres.append(*numero);
    }
    c.tous = tous;
    return !c.astres.isEmpty();
}

// Les étiquettes d'une marque, ou les conditions d'un membre : rien quand l'une n'est pas comprise.
void LisEtiquettes(const QString& etiquettes, bool phrase, Phrase* p, QVector<Condition>& conditions,
                   QStringList& defauts)
{
    const QStringList liste = etiquettes.split(u',');
    for (int i = 0; i < liste.size(); ++i)
    {
        const QString& e = liste[i];
        if (phrase && i == 0 && e == u"0")
        {
            p->classee = true;
            continue;
        }
        if (phrase && i == 0 && EstEtiquetteAxe(e))
        {
            p->classee = true;
            p->axe = e.chopped(1);
            p->cote = e.endsWith(u'+') ? 1 : -1;
            continue;
        }
        Condition c;
        if (LisCondition(e, c))
            conditions.append(c);
        else
            defauts << QStringLiteral("étiquette inconnue « %1 »").arg(e);
    }
}

// Le texte d'une phrase coupé en morceaux libres et membres « ⦃conditions membre⦄ ».
QVector<Morceau> LisMorceaux(const QString& dedans, QStringList& defauts)
{
    QVector<Morceau> morceaux;
    qsizetype i = 0;
    while (i < dedans.size())
    {
        const qsizetype ouvre = dedans.indexOf(kOuvreMembre, i);
        const qsizetype fermeAvant = dedans.indexOf(kFermeMembre, i);
        if (fermeAvant >= 0 && (ouvre < 0 || fermeAvant < ouvre))
            defauts << QStringLiteral("fin de membre sans début");
        if (ouvre < 0)
        {
            morceaux.append({dedans.mid(i).remove(kFermeMembre), false, {}});
            break;
        }
        if (ouvre > i)
            morceaux.append({dedans.mid(i, ouvre - i).remove(kFermeMembre), false, {}});
        const qsizetype ferme = dedans.indexOf(kFermeMembre, ouvre + 1);
        const qsizetype autre = dedans.indexOf(kOuvreMembre, ouvre + 1);
        if (ferme < 0 || (autre >= 0 && autre < ferme))
        {
            defauts << QStringLiteral("membre sans fin, ou membre dans un membre");
            morceaux.append({dedans.mid(ouvre + 1).remove(kOuvreMembre).remove(kFermeMembre), false, {}});
            break;
        }
        const QString corps = dedans.mid(ouvre + 1, ferme - ouvre - 1);
        const qsizetype blanc = corps.indexOf(u' ');
        Morceau m;
        m.membre = true;
        if (blanc <= 0)
        {
            defauts << QStringLiteral("membre sans conditions");
            m.texte = corps;
        }
        else
        {
            LisEtiquettes(corps.left(blanc), false, nullptr, m.conditions, defauts);
            m.texte = corps.mid(blanc + 1);
            if (m.conditions.isEmpty())
                defauts << QStringLiteral("membre sans conditions");
        }
        morceaux.append(m);
        i = ferme + 1;
    }
    return morceaux;
}

// Un texte libre : une phrase non marquée (texte hors marque).
void AjouteLibre(TexteLecture& t, QString& enAttente, const QString& libre)
{
    if (libre.trimmed().isEmpty() || libre.trimmed() == QStringLiteral("\\par") ||
        QString(libre).remove(QStringLiteral("\\par")).trimmed().isEmpty())
    {
        enAttente += libre;
        return;
    }
    Phrase p;
    // Le texte libre garde ses blancs de tête comme séparation.
    qsizetype debut = 0;
    while (debut < libre.size() && libre[debut].isSpace())
        ++debut;
    p.avant = enAttente + libre.left(debut);
    enAttente.clear();
    QStringList inutiles;
    p.morceaux = LisMorceaux(libre.mid(debut), inutiles);
    t.phrases.append(p);
}

// Les blancs et signes qu'une coupe laisse : blancs doublés, blanc devant « , » et « . », virgule
// ou point-virgule en tête ou devant la ponctuation finale.
QString Nettoie(QString s)
{
    static const QRegularExpression espaces(QStringLiteral("[ \\t]{2,}"));
    static const QRegularExpression avantPonctuation(QStringLiteral(" +(?=[,.])"));
    static const QRegularExpression tete(QStringLiteral("^[\\s,;:]+"));
    static const QRegularExpression doubles(QStringLiteral("\\s*[,;]\\s*(?=[,;.!?…])"));
    // Une phrase entière n'a rien à réparer : les expressions ne servent qu'après une coupe.
    if (s.contains(QStringLiteral("  ")) || s.contains(u'\t'))
        s.replace(espaces, QStringLiteral(" "));
    if (s.contains(u',') || s.contains(u';'))
        s.replace(doubles, QString());
    if (s.contains(QStringLiteral(" ,")) || s.contains(QStringLiteral(" .")))
        s.replace(avantPonctuation, QString());
    if (!s.isEmpty() && (s[0].isSpace() || s[0] == u',' || s[0] == u';' || s[0] == u':'))
        s.remove(tete);
    return s.trimmed();
}

// La première lettre du texte en capitale, y compris dans une marque de genre ou de nombre qui
// ouvre la phrase (« [le natif|la native] »).
QString Capitale(QString s)
{
    if (s.isEmpty())
        return s;
    if (s[0] == u'[' || s[0] == QChar(0x27E8))
    {
        const QChar ferme = s[0] == u'[' ? u']' : QChar(0x27E9);
        const qsizetype fin = s.indexOf(ferme);
        const qsizetype barre = s.indexOf(u'|');
        if (fin > 0 && barre > 0 && barre < fin)
        {
            if (barre + 1 < s.size())
                s[barre + 1] = s[barre + 1].toUpper();
            s[1] = s[1].toUpper();
        }
        return s;
    }
    if (s[0].isLetter())
        s[0] = s[0].toUpper();
    return s;
}

// Une énumération de marques d'astres « %a%, %b% ou %c% » (ou « et ») réduite aux astres gardés.
// Rend le texte et le nombre d'astres restés dans la dernière énumération réduite (0 : aucune).
QString ReduitEnumerations(const QString& s, const QVector<int>& liste, const QVector<int>& gardes,
                           int& restes)
{
    static const QRegularExpression marque(QStringLiteral("%(\\d{1,3})%"));
    struct Nom
    {
        qsizetype debut, fin;
        int n;
    };
    QVector<Nom> noms;
    for (const QRegularExpressionMatch& m : marque.globalMatch(s))
        noms.append({m.capturedStart(), m.capturedEnd(), m.captured(1).toInt()});
    QString resultat = s;
    // De la dernière énumération à la première, pour garder les positions.
    for (qsizetype fin = noms.size() - 1; fin >= 0;)
    {
        qsizetype debut = fin;
        QString joint;
        while (debut > 0 && liste.contains(noms[debut].n) && liste.contains(noms[debut - 1].n))
        {
            const QStringView entre =
                QStringView(s).mid(noms[debut - 1].fin, noms[debut].debut - noms[debut - 1].fin);
            if (entre == u" ou " || entre == u" et ")
            {
                if (debut != fin)
                    break; // « ou » et « et » ne se suivent que dans une fin d'énumération
                joint = entre.toString();
            }
            else if (entre != u", ")
                break;
            --debut;
        }
        if (debut < fin && !joint.isEmpty())
        {
            QStringList restants;
            for (qsizetype i = debut; i <= fin; ++i)
                if (gardes.contains(noms[i].n))
                    restants << QStringLiteral("%%1%").arg(noms[i].n);
            if (!restants.isEmpty() && restants.size() < fin - debut + 1)
            {
                const QString liee = restants.size() == 1
                                         ? restants[0]
                                         : restants.mid(0, restants.size() - 1).join(QStringLiteral(", ")) +
                                               joint + restants.last();
                resultat.replace(noms[debut].debut, noms[fin].fin - noms[debut].debut, liee);
                restes = static_cast<int>(restants.size());
            }
        }
        fin = debut - 1;
    }
    return resultat;
}

} // namespace

bool LisCondition(const QString& etiquette, Condition& c)
{
    QStringView e(etiquette);
    c = Condition{};
    if (e.startsWith(u'!'))
    {
        c.nie = true;
        e = e.mid(1);
    }
    if (e == u"homme" || e == u"femme")
    {
        c.sorte = Condition::Sorte::Sexe;
        c.homme = e == u"homme";
        return !c.nie;
    }
    if (e.startsWith(u"age<") || e.startsWith(u"age>="))
    {
        const bool moins = e[3] == u'<';
        const std::optional<int> n = LisChiffres(e.mid(moins ? 4 : 5));
        if (!n || c.nie)
            return false;
        c.sorte = Condition::Sorte::Age;
        (moins ? c.ageMax : c.ageMin) = *n;
        return true;
    }
    if (e == u"majeur_brillant")
    {
        c.sorte = Condition::Sorte::MajeurBrillant;
        return true;
    }
    if (e.startsWith(u"branche:"))
    {
        c.sorte = Condition::Sorte::Branche;
        for (QStringView b : e.mid(8).split(u'/'))
        {
            const std::optional<int> n = LisChiffres(b);
            if (!n || *n < 1 || *n > 12)
                return false;
            c.astres.append(*n);
        }
        return !c.astres.isEmpty();
    }
    struct Eclat
    {
        const char16_t* nom;
        int min, max;
    };
    for (const Eclat& x : {Eclat{u"brillant", 3, 5}, Eclat{u"moyen", 2, 2}, Eclat{u"dechu", 1, 1}})
    {
        const QStringView nom(x.nom);
        if (e == nom || (e.startsWith(nom) && e.size() > nom.size() && e[nom.size()] == u':'))
        {
            c.sorte = Condition::Sorte::Eclat;
            c.degreMin = x.min;
            c.degreMax = x.max;
            if (e.size() > nom.size())
            {
                const std::optional<int> n = LisChiffres(e.mid(nom.size() + 1));
                if (!n || *n < 1 || *n > 114)
                    return false;
                c.astreEclat = *n;
            }
            return true;
        }
    }
    struct Portee
    {
        const char16_t* nom;
        Condition::Sorte sorte;
    };
    for (const Portee& p :
         {Portee{u"ici:", Condition::Sorte::Ici}, Portee{u"face:", Condition::Sorte::Face},
          Portee{u"autour:", Condition::Sorte::Autour}, Portee{u"flanc:", Condition::Sorte::Flanc}})
        if (e.startsWith(QStringView(p.nom)))
        {
            c.sorte = p.sorte;
            return LisListe(e.mid(QStringView(p.nom).size()), c);
        }
    return false;
}

const TexteLecture& AnalyseLectureGardee(const QString& texte)
{
    // Les textes de la base reviennent à chaque palais et à chaque rapport : chacun s'analyse une fois.
    static QHash<QString, TexteLecture> lus;
    if (const auto trouve = lus.constFind(texte); trouve != lus.constEnd())
        return *trouve;
    if (lus.size() > 20000)
        lus.clear();
    return *lus.insert(texte, AnalyseLecture(texte));
}

TexteLecture AnalyseLecture(const QString& texte)
{
    TexteLecture t;
    QString enAttente;
    qsizetype i = 0;
    while (i < texte.size())
    {
        const qsizetype ouvre = texte.indexOf(kOuvrePhrase, i);
        if (ouvre < 0)
        {
            AjouteLibre(t, enAttente, texte.mid(i));
            break;
        }
        AjouteLibre(t, enAttente, texte.mid(i, ouvre - i));
        const qsizetype ferme = texte.indexOf(kFermePhrase, ouvre + 1);
        const qsizetype autre = texte.indexOf(kOuvrePhrase, ouvre + 1);
        // Une marque sans fin court jusqu'à la suivante, ou au bout du texte.
        const qsizetype bout =
            ferme < 0 || (autre >= 0 && autre < ferme) ? (autre < 0 ? texte.size() : autre) : ferme;
        if (bout != ferme)
            t.defauts << QStringLiteral("marque de phrase sans fin");
        const QString corps = texte.mid(ouvre + 1, bout - ouvre - 1);
        const qsizetype blanc = corps.indexOf(u' ');
        Phrase p;
        p.marquee = true;
        p.avant = enAttente;
        enAttente.clear();
        if (blanc <= 0)
        {
            t.defauts << QStringLiteral("marque de phrase sans étiquette");
            p.morceaux = LisMorceaux(corps, t.defauts);
        }
        else
        {
            LisEtiquettes(corps.left(blanc), true, &p, p.conditions, t.defauts);
            p.morceaux = LisMorceaux(corps.mid(blanc + 1), t.defauts);
            if (!p.classee)
                t.defauts << QStringLiteral("phrase ni « 0 » ni côté d'axe : « %1 »").arg(corps.left(blanc));
        }
        if (corps.contains(QStringLiteral("\\par")))
            t.defauts << QStringLiteral("marque de phrase par-dessus un paragraphe");
        t.phrases.append(p);
        i = bout == ferme ? ferme + 1 : bout;
    }
    t.fin = enAttente;
    for (const QChar c : {kFermePhrase})
        if (texte.count(c) > texte.count(kOuvrePhrase))
            t.defauts << QStringLiteral("fin de marque de phrase sans début");
    return t;
}

QString RendsLecture(const TexteLecture& texte, const JugeLecture& juge)
{
    const auto vaut = [&](const QVector<Condition>& conditions)
    {
        if (!juge.vaut)
            return true;
        for (const Condition& c : conditions)
            if (!juge.vaut(c))
                return false;
        return true;
    };
    // Réduit les énumérations d'un morceau aux astres présents, selon ses conditions et celles de sa
    // phrase, et résout ses accords en nombre quand une énumération a été réduite.
    const auto reduit = [&](QString s, const QVector<Condition>& conditions)
    {
        if (!juge.presents)
            return s;
        int restes = 0;
        for (const Condition& c : conditions)
            if (c.porteSurAstres() && !c.nie && !c.tous && c.astres.size() > 1)
                s = ReduitEnumerations(s, c.astres, juge.presents(c), restes);
        if (restes > 0)
            s = ResoutMarquesNombre(s, restes > 1);
        return s;
    };
    QString resultat;
    QString separation; // depuis la dernière phrase imprimée
    QString paragraphe; // la dernière séparation qui change de paragraphe, depuis la même phrase
    for (const Phrase& p : texte.phrases)
    {
        separation += p.avant;
        if (p.avant.contains(QStringLiteral("\\par")))
            paragraphe = p.avant;
        if (!vaut(p.conditions) || (!p.axe.isEmpty() && juge.garde && !juge.garde(p.axe, p.cote)))
            continue;
        QString phrase;
        QVector<Condition> remplies = p.conditions;
        for (const Morceau& m : p.morceaux)
        {
            if (m.membre && !vaut(m.conditions))
                continue;
            if (m.membre)
                remplies += m.conditions;
            phrase += reduit(m.texte, m.membre ? p.conditions + m.conditions : p.conditions);
        }
        phrase = p.marquee ? Capitale(Nettoie(phrase)) : phrase;
        if (phrase.trimmed().isEmpty())
            continue;
        if (juge.imprimee)
            juge.imprimee(p, remplies, phrase);
        // Les séparations des phrases tues se fondent en une : un blanc, ou le dernier changement
        // de paragraphe (un paragraphe vidé ne laisse pas de ligne blanche).
        // Un texte libre qui finit déjà par un blanc n'en reçoit pas un second.
        if (!resultat.isEmpty() && !paragraphe.isEmpty())
            resultat += u' ' + paragraphe.simplified() + u' ';
        else if (!resultat.isEmpty() && !(p.marquee && resultat.back().isSpace()))
            resultat += p.marquee ? QStringLiteral(" ") : separation;
        else if (!p.marquee)
            resultat += separation;
        separation.clear();
        paragraphe.clear();
        resultat += phrase;
    }
    if (!resultat.isEmpty())
        resultat += texte.fin;
    return resultat;
}

QString DefaitMarques(const QString& texte)
{
    if (!texte.contains(kOuvrePhrase) && !texte.contains(kOuvreMembre) && !texte.contains(kFermePhrase))
        return texte;
    return RendsLecture(AnalyseLectureGardee(texte), {});
}

QVector<std::pair<QString, int>> AxesDuTexte(const QString& texte)
{
    QVector<std::pair<QString, int>> axes;
    if (!texte.contains(kOuvrePhrase))
        return axes;
    for (const Phrase& p : AnalyseLectureGardee(texte).phrases)
        if (!p.axe.isEmpty())
            axes.append({p.axe, p.cote});
    return axes;
}

QString ResoutMarquesDoubles(const QString& texte, QChar ouvrant, QChar fermant, bool premiere)
{
    if (!texte.contains(ouvrant))
        return texte;
    QString rendu;
    rendu.reserve(texte.size());
    qsizetype i = 0;
    while (i < texte.size())
    {
        const qsizetype ouvre = texte.indexOf(ouvrant, i);
        if (ouvre < 0)
        {
            rendu += QStringView(texte).mid(i);
            break;
        }
        rendu += QStringView(texte).mid(i, ouvre - i);
        const qsizetype ferme = texte.indexOf(fermant, ouvre + 1);
        const qsizetype autre = texte.indexOf(ouvrant, ouvre + 1);
        const QStringView dedans =
            ferme < 0 ? QStringView() : QStringView(texte).mid(ouvre + 1, ferme - ouvre - 1);
        const qsizetype barre = dedans.indexOf(u'|');
        if (ferme < 0 || (autre >= 0 && autre < ferme) || barre < 0 || dedans.indexOf(u'|', barre + 1) >= 0)
        {
            rendu += ouvrant;
            i = ouvre + 1;
            continue;
        }
        rendu += premiere ? dedans.left(barre) : dedans.mid(barre + 1);
        i = ferme + 1;
    }
    return rendu;
}

QString ResoutMarquesNombre(const QString& texte, bool pluriel)
{
    return ResoutMarquesDoubles(texte, kOuvreNombre, kFermeNombre, !pluriel);
}

} // namespace texte
