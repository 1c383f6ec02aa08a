#include "platform/rtf/LecteurRtf.h"

#include <QHash>
#include <array>

namespace rtf
{

namespace
{

// Octets 0x80 à 0x9F de la page de code Windows 1252 (les autres valent leur code Latin-1).
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar DepuisWindows1252(int octet)
{
    if (octet >= 0x80 && octet <= 0x9F)
        return QChar(kWindows1252[static_cast<std::size_t>(octet - 0x80)]);
    return QChar(static_cast<char16_t>(octet));
}

int ValeurHexa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

enum class Destination
{
    Texte,
    TablePolices,
    TableCouleurs,
    Ignoree,
};

struct Etat
{
    Format format;
    Alignement alignement = Alignement::Gauche;
    Destination destination = Destination::Texte;
    int caracteresRemplacement = 1; // \ucN : caractères de repli qui suivent un \u
};

// Au-delà, les groupes ne sont plus empilés mais seulement comptés : une entrée faite
// d'accolades ouvrantes ne fait pas grossir la pile sans fin.
constexpr int kProfondeurMax = 256;

bool EstDestinationIgnoree(const QString& mot)
{
    static const QStringList ignorees = {QStringLiteral("stylesheet"),
                                         QStringLiteral("info"),
                                         QStringLiteral("pict"),
                                         QStringLiteral("object"),
                                         QStringLiteral("header"),
                                         QStringLiteral("footer"),
                                         QStringLiteral("headerl"),
                                         QStringLiteral("headerr"),
                                         QStringLiteral("footerl"),
                                         QStringLiteral("footerr"),
                                         QStringLiteral("listtable"),
                                         QStringLiteral("listoverridetable"),
                                         QStringLiteral("revtbl"),
                                         QStringLiteral("rsidtbl"),
                                         QStringLiteral("generator"),
                                         QStringLiteral("fldinst"),
                                         QStringLiteral("filetbl"),
                                         QStringLiteral("themedata"),
                                         QStringLiteral("colorschememapping"),
                                         QStringLiteral("latentstyles"),
                                         QStringLiteral("datastore"),
                                         QStringLiteral("xmlnstbl"),
                                         QStringLiteral("bkmkstart"),
                                         QStringLiteral("bkmkend"),
                                         QStringLiteral("objdata"),
                                         QStringLiteral("shp"),
                                         QStringLiteral("shpinst"),
                                         QStringLiteral("shppict"),
                                         QStringLiteral("nonshppict"),
                                         QStringLiteral("datafield"),
                                         QStringLiteral("template")};
    return ignorees.contains(mot);
}

class Lecteur
{
public:
    explicit Lecteur(const QString& texte) : texte_(texte) { document_.paragraphes.append(Paragraphe{}); }

    Document lis()
    {
        while (pos_ < texte_.size())
        {
            const QChar c = texte_[pos_];
            if (c == u'{')
            {
                ++pos_;
                ouvreGroupe();
            }
            else if (c == u'}')
            {
                ++pos_;
                fermeGroupe();
            }
            else if (c == u'\\')
                lisControle();
            else if (c == u'\r' || c == u'\n')
                ++pos_; // les fins de ligne brutes ne comptent pas en texte riche
            else
                lisTexte();
        }
        if (!dernierTermine_)
            termineDernier();
        return std::move(document_);
    }

private:
    void ouvreGroupe()
    {
        if (pile_.size() >= kProfondeurMax)
        {
            ++groupesNonEmpiles_;
            return;
        }
        pile_.append(etat_);
    }

    // Une accolade fermante en trop est sans effet.
    void fermeGroupe()
    {
        if (groupesNonEmpiles_ > 0)
        {
            --groupesNonEmpiles_;
            return;
        }
        if (pile_.isEmpty())
            return;
        if (pile_.size() == 1)
            termineDernier();
        const Destination quittee = etat_.destination;
        etat_ = pile_.takeLast();
        if (quittee == Destination::TablePolices && etat_.destination != Destination::TablePolices)
            termineNomPolice();
    }

    // Une suite de caractères ordinaires s'ajoute d'un seul coup : un commentaire d'un méga-octet
    // ne compare pas la mise en forme à chaque caractère.
    void lisTexte()
    {
        const qsizetype debut = pos_;
        while (pos_ < texte_.size())
        {
            const QChar c = texte_[pos_];
            if (c == u'{' || c == u'}' || c == u'\\' || c == u'\r' || c == u'\n')
                break;
            ++pos_;
        }
        ajouteTexte(QStringView(texte_).sliced(debut, pos_ - debut));
    }

    void lisControle()
    {
        ++pos_; // la barre oblique inverse
        if (pos_ >= texte_.size())
            return;
        const QChar c = texte_[pos_];
        if (!c.isLetter() || c.unicode() > 0x7F)
        {
            ++pos_;
            lisSymbole(c);
            return;
        }
        const qsizetype debut = pos_;
        while (pos_ < texte_.size() && pos_ - debut < 32 && texte_[pos_].unicode() < 0x80 &&
               texte_[pos_].isLetter())
            ++pos_;
        const QString mot = texte_.mid(debut, pos_ - debut);

        std::optional<long long> parametre;
        bool negatif = false;
        if (pos_ < texte_.size() && texte_[pos_] == u'-')
        {
            negatif = true;
            ++pos_;
        }
        long long valeur = 0;
        int chiffres = 0;
        while (pos_ < texte_.size() && texte_[pos_].unicode() >= u'0' && texte_[pos_].unicode() <= u'9')
        {
            // Au-delà de dix chiffres la valeur n'a plus de sens : on lit sans l'accumuler.
            if (chiffres < 10)
                valeur = valeur * 10 + (texte_[pos_].unicode() - u'0');
            ++chiffres;
            ++pos_;
        }
        if (chiffres > 0)
            parametre = negatif ? -valeur : valeur;
        if (pos_ < texte_.size() && texte_[pos_] == u' ')
            ++pos_;
        appliqueMot(mot, parametre);
    }

    void lisSymbole(QChar c)
    {
        switch (c.unicode())
        {
        case u'\\':
        case u'{':
        case u'}':
            ajouteCaractere(c);
            break;
        case u'~':
            ajouteCaractere(QChar(0x00A0));
            break;
        case u'_':
            ajouteCaractere(QChar(0x2011));
            break;
        case u'*':
            etat_.destination = Destination::Ignoree;
            break;
        case u'\r':
        case u'\n':
            nouveauParagraphe();
            break;
        case u'\'':
            lisOctetHexa();
            break;
        default:
            break; // symbole inconnu, ou trait d'union conditionnel : sans effet
        }
    }

    void lisOctetHexa()
    {
        int octet = 0;
        int lus = 0;
        while (lus < 2 && pos_ < texte_.size())
        {
            const int chiffre = ValeurHexa(texte_[pos_]);
            if (chiffre < 0)
                break;
            octet = octet * 16 + chiffre;
            ++lus;
            ++pos_;
        }
        if (lus > 0)
            ajouteCaractere(DepuisWindows1252(octet));
    }

    void appliqueMot(const QString& mot, std::optional<long long> parametre)
    {
        const long long p = parametre.value_or(1);
        const bool actif = !parametre || *parametre != 0;
        Format& f = etat_.format;

        // Données binaires d'une image ou d'un objet : sautées, elles ne comptent ni en texte ni
        // en accolades.
        if (mot == u"bin")
        {
            pos_ = qMin(texte_.size(), pos_ + static_cast<qsizetype>(qMax(0LL, p)));
            return;
        }
        if (mot == u"fonttbl")
            etat_.destination = Destination::TablePolices;
        else if (mot == u"colortbl")
        {
            etat_.destination = Destination::TableCouleurs;
            couleurEnCours_ = {};
        }
        else if (EstDestinationIgnoree(mot))
            etat_.destination = Destination::Ignoree;
        else if (etat_.destination == Destination::TablePolices)
        {
            if (mot == u"f")
            {
                termineNomPolice();
                policeEnCours_ = static_cast<int>(p);
            }
        }
        else if (etat_.destination == Destination::TableCouleurs)
        {
            const int composante = static_cast<int>(qBound(0LL, p, 255LL));
            if (mot == u"red")
                couleurEnCours_.rouge = composante;
            else if (mot == u"green")
                couleurEnCours_.vert = composante;
            else if (mot == u"blue")
                couleurEnCours_.bleu = composante;
        }
        else if (mot == u"par" || mot == u"line")
            nouveauParagraphe();
        else if (mot == u"pard")
            etat_.alignement = Alignement::Gauche;
        else if (mot == u"ql" || mot == u"qj")
            etat_.alignement = Alignement::Gauche;
        else if (mot == u"qc")
            etat_.alignement = Alignement::Centre;
        else if (mot == u"qr")
            etat_.alignement = Alignement::Droite;
        else if (mot == u"plain")
            f = Format{};
        else if (mot == u"b")
            f.gras = actif;
        else if (mot == u"i")
            f.italique = actif;
        else if (mot == u"ul")
            f.souligne = actif;
        else if (mot == u"ulnone")
            f.souligne = false;
        else if (mot == u"strike")
            f.barre = actif;
        else if (mot == u"fs")
        {
            if (p > 0 && p <= 3276)
                f.taille = static_cast<double>(p) / 2.0; // demi-points
        }
        else if (mot == u"f")
        {
            const auto trouvee = polices_.constFind(static_cast<int>(p));
            f.police = trouvee != polices_.constEnd() ? std::optional<QString>(*trouvee) : std::nullopt;
        }
        else if (mot == u"cf")
        {
            // L'entrée 0 est d'ordinaire la couleur automatique : celle de la page.
            if (p > 0 && p < couleurs_.size() && couleurs_[p].has_value())
                f.couleur = couleurs_[p];
            else
                f.couleur.reset();
        }
        else if (mot == u"tab")
            ajouteCaractere(u'\t');
        else if (mot == u"uc")
            etat_.caracteresRemplacement = static_cast<int>(qBound(0LL, p, 10LL));
        else if (mot == u"u")
        {
            long long code = p;
            if (code < 0)
                code += 65536;
            if (code > 0 && code < 65536)
                ajouteCaractere(QChar(static_cast<char16_t>(code)));
            sauteRemplacement();
        }
        else if (mot == u"emdash")
            ajouteCaractere(QChar(0x2014));
        else if (mot == u"endash")
            ajouteCaractere(QChar(0x2013));
        else if (mot == u"bullet")
            ajouteCaractere(QChar(0x2022));
        else if (mot == u"lquote")
            ajouteCaractere(QChar(0x2018));
        else if (mot == u"rquote")
            ajouteCaractere(QChar(0x2019));
        else if (mot == u"ldblquote")
            ajouteCaractere(QChar(0x201C));
        else if (mot == u"rdblquote")
            ajouteCaractere(QChar(0x201D));
    }

    // Les caractères de repli qui suivent \u (un caractère, ou un \'xx) ne s'écrivent pas.
    void sauteRemplacement()
    {
        for (int n = 0; n < etat_.caracteresRemplacement && pos_ < texte_.size(); ++n)
        {
            const QChar c = texte_[pos_];
            if (c == u'{' || c == u'}')
                return;
            if (c == u'\\')
            {
                if (pos_ + 1 < texte_.size() && texte_[pos_ + 1] == u'\'')
                    pos_ = qMin(texte_.size(), pos_ + 4);
                else
                    return; // un mot de contrôle n'est pas un caractère de repli
            }
            else
                ++pos_;
        }
    }

    void ajouteCaractere(QChar c) { ajouteTexte(QStringView(&c, 1)); }

    void ajouteTexte(QStringView texte)
    {
        if (etat_.destination == Destination::Texte)
        {
            Paragraphe& paragraphe = document_.paragraphes.last();
            QList<Segment>& segments = paragraphe.segments;
            if (segments.isEmpty() || !(segments.last().format == etat_.format))
                segments.append(Segment{{}, etat_.format});
            segments.last().texte.append(texte);
            paragraphe.alignement = etat_.alignement;
            return;
        }
        for (const QChar c : texte)
            ajouteCaractereDeTable(c);
    }

    void ajouteCaractereDeTable(QChar c)
    {
        switch (etat_.destination)
        {
        case Destination::Texte:
        case Destination::Ignoree:
            break;
        case Destination::TablePolices:
            if (c == u';')
                termineNomPolice();
            else if (policeEnCours_)
                nomPoliceEnCours_.append(c);
            break;
        case Destination::TableCouleurs:
            if (c == u';')
            {
                couleurs_.append(couleurEnCours_.definie() ? std::optional<Couleur>(couleurEnCours_.valeur())
                                                           : std::nullopt);
                couleurEnCours_ = {};
            }
            break;
        }
    }

    void termineNomPolice()
    {
        if (policeEnCours_ && !nomPoliceEnCours_.trimmed().isEmpty())
            polices_.insert(*policeEnCours_, nomPoliceEnCours_.trimmed());
        policeEnCours_.reset();
        nomPoliceEnCours_.clear();
    }

    void nouveauParagraphe()
    {
        if (etat_.destination != Destination::Texte)
            return;
        document_.paragraphes.last().alignement = etat_.alignement;
        document_.paragraphes.last().formatFin = etat_.format;
        document_.paragraphes.append(Paragraphe{});
        dernierTermine_ = false;
    }

    // Le dernier paragraphe, que ne clôt aucun \par, prend ce qui est en vigueur à la fin du
    // groupe du document, avant qu'il se referme, ou à la fin du texte : un paragraphe vide aligné
    // à droite le reste. Un paragraphe qui a du texte garde l'alignement de son texte : un titre
    // centré dans un groupe déjà refermé reste centré.
    void termineDernier()
    {
        Paragraphe& dernier = document_.paragraphes.last();
        if (dernier.segments.isEmpty())
            dernier.alignement = etat_.alignement;
        dernier.formatFin = etat_.format;
        dernierTermine_ = true;
    }

    struct CouleurEnCours
    {
        int rouge = -1;
        int vert = -1;
        int bleu = -1;
        bool definie() const { return rouge >= 0 || vert >= 0 || bleu >= 0; }
        Couleur valeur() const
        {
            return static_cast<Couleur>(qMax(rouge, 0)) | static_cast<Couleur>(qMax(vert, 0)) << 8 |
                   static_cast<Couleur>(qMax(bleu, 0)) << 16;
        }
    };

    const QString& texte_;
    qsizetype pos_ = 0;
    Document document_;
    Etat etat_;
    QList<Etat> pile_;
    int groupesNonEmpiles_ = 0;
    bool dernierTermine_ = false;

    QHash<int, QString> polices_;
    std::optional<int> policeEnCours_;
    QString nomPoliceEnCours_;
    QList<std::optional<Couleur>> couleurs_;
    CouleurEnCours couleurEnCours_;
};

} // namespace

Document LisRtf(const QString& texte)
{
    return Lecteur(texte).lis();
}

} // namespace rtf
