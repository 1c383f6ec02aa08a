#include "platform/page/ControlePage.h"

#include "shared/Journal.h"
#include "shared/Texte.h"

#include <QRegularExpression>
#include <QTransform>
#include <QVarLengthArray>
#include <QtMath>
#include <algorithm>
#include <numeric>
#include <optional>

namespace page
{

namespace
{

// Tolérance de l'ajustement à la marge droite, en twips : un texte placé pour finir juste à la
// marge ne doit pas passer à la ligne pour une erreur d'arrondi.
constexpr double kTolerance = 0.5;
// Pas des taquets de tabulation, en twips, depuis la marge gauche.
constexpr double kPasTabulation = 720;
// Taille du pied de page, en points.
constexpr double kTaillePied = 9;
// Longueur au-delà de laquelle un paragraphe en gras est du texte et non un titre, en caractères.
constexpr qsizetype kLongueurTitre = 160;
// Corps, en points, à partir duquel un paragraphe court est un titre même maigre (le nom d'un
// secteur de la Flash) : le texte courant des rapports reste en deçà.
constexpr double kCorpsTitre = 14;
// Marges intérieures des cellules des tableaux et trait de leur grille, en twips.
constexpr double kMargeCelluleX = 60;
constexpr double kMargeCelluleY = 30;
const Stylo kStyloGrille{0x404040, 0, 10};

// Un texte sans fin de ligne, le cas de presque tous : lu une seule fois.
bool UneSeuleLigne(const QString& texte)
{
    return std::none_of(texte.cbegin(), texte.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
}

QStringList DecoupeLignes(const QString& texte)
{
    if (UneSeuleLigne(texte))
        return {texte};
    static const QRegularExpression finDeLigne(QStringLiteral("\r\n|\r|\n"));
    return texte.split(finDeLigne);
}

// Un texte fait de blancs seulement ne cache rien (comme un texte vide).
bool FaitDeBlancs(const QString& texte)
{
    return std::all_of(texte.cbegin(), texte.cend(), [](QChar c) { return c.isSpace(); });
}

bool SansLettre(const QString& texte)
{
    return std::none_of(texte.cbegin(), texte.cend(), [](QChar c) { return c.isLetter(); });
}

// Ce qu'une opération couvre de la feuille pour le placement des textes ; rien pour les traits,
// les formes et les textes faits de blancs.
std::optional<QRectF> BoiteOperation(const Operation& op)
{
    if (const auto* texte = std::get_if<OpTexte>(&op))
    {
        if (FaitDeBlancs(texte->texte))
            return std::nullopt;
        return BoiteTexte(*texte);
    }
    if (const auto* image = std::get_if<OpImage>(&op))
        return QRectF(QPointF(image->x1, image->y1), QPointF(image->x2, image->y2)).normalized();
    return std::nullopt;
}

} // namespace

std::pair<double, double> HautEtBas(const QRectF& r)
{
    return r.height() < 0 ? std::pair{r.y() + r.height(), r.y()} : std::pair{r.y(), r.y() + r.height()};
}

QRectF BoiteTexte(const OpTexte& texte)
{
    const QRectF ligne(0, 0, texte.largeur, texte.hauteur);
    if (texte.angle % 3600 == 0)
        return ligne.translated(texte.x, texte.y);
    return QTransform().translate(texte.x, texte.y).rotate(-texte.angle / 10.0).mapRect(ligne);
}

// Un texte d'une seule mise en forme, à composer.
struct ControlePage::Morceau
{
    QString texte;
    Police police;
    Couleur couleur = 0;
};

// Une ligne en cours de composition : ses morceaux placés à partir de son début.
struct ControlePage::Ligne
{
    struct Piece
    {
        std::size_t morceau = 0;
        QString texte;
        double x = 0; // depuis le début de la ligne
        double largeur = 0;
    };
    // Presque toutes les lignes n'ont qu'une pièce : gardée sur place, sans allocation.
    QVarLengthArray<Piece, 2> pieces;
    double largeurUtile = 0; // sans les blancs de fin
    double hauteur = 0;
    double ascendante = 0;
};

ControlePage::ControlePage(QObject* parent) : QObject(parent)
{
    nouveauDocument();
}

double ControlePage::PageWidth() const
{
    return orientation_ == kPaysage ? kHauteurA4 : kLargeurA4;
}

double ControlePage::PageHeight() const
{
    return orientation_ == kPaysage ? kLargeurA4 : kHauteurA4;
}

void ControlePage::setOrientation(int orientation)
{
    orientation_ = orientation == kPaysage ? kPaysage : 0;
    // Une feuille encore vierge prend aussitôt la nouvelle orientation.
    Feuille& feuille = document_.feuilles.last();
    if (feuille.operations.empty())
    {
        feuille.largeur = PageWidth();
        feuille.hauteur = PageHeight();
    }
}

Police ControlePage::policeCourante() const
{
    return Police{FontName, FontSize, FontBold, FontItalic, false};
}

Pinceau ControlePage::pinceauCourant() const
{
    return Pinceau{BrushColor, BrushStyle};
}

Stylo ControlePage::styloCourant() const
{
    return Stylo{PenColor, PenStyle, PenWidth};
}

void ControlePage::ajoute(Operation operation)
{
    if (cible_)
    {
        cible_->push_back(std::move(operation));
        return;
    }
    const std::optional<QRectF> boite = BoiteOperation(operation);
    const auto* texte = std::get_if<OpTexte>(&operation);
    const auto* image = std::get_if<OpImage>(&operation);
    // Une image posée dans le fil (l'icône d'une section, d'un astre) va avec le titre qu'elle
    // accompagne, avant ou après lui.
    const bool deTitre = (poseTitre_ && texte != nullptr) || image != nullptr;
    if (deTitre && (!titre_ || titre_->feuille != document_.feuilles.size() - 1))
        titre_ = TitreEnAttente{document_.feuilles.size() - 1, document_.feuilles.last().operations.size(),
                                texte ? texte->y : image->y1};
    else if (!deTitre && !poseTitre_ && (texte == nullptr || boite))
        titre_.reset();
    if (boite)
    {
        const auto [haut, bas] = HautEtBas(*boite);
        boites_.push_back({*boite, haut, bas});
    }
    document_.feuilles.last().operations.push_back(std::move(operation));
}

double ControlePage::TextWidth(const QString& texte)
{
    // Mesuré tel qu'il sera écrit : un texte calé à droite ou centré sur sa mesure ne déborde pas.
    if (Typographie && texte::DemandeTypographie(texte))
        return metriques_.largeur(policeCourante(), texte::Typographie(texte));
    return metriques_.largeur(policeCourante(), texte);
}

void ControlePage::Text(const QString& texte)
{
    const Police police = policeCourante();
    if (TextAngle % 3600 != 0)
    {
        // Un texte tourné s'écrit d'un seul tenant, sans passage à la ligne.
        const double largeur = metriques_.largeur(police, texte);
        ajoute(OpTexte{texte, CurrentX, CurrentY, largeur, metriques_.interligne(police),
                       metriques_.ascendante(police), police, TextColor, TextAngle});
        const double angle = qDegreesToRadians(TextAngle / 10.0);
        CurrentX += largeur * std::cos(angle);
        CurrentY -= largeur * std::sin(angle);
        return;
    }
    // Une seule ligne, le cas de presque tous les textes d'un thème : ni liste ni copie.
    if (UneSeuleLigne(texte))
    {
        const Morceau morceau{texte, police, TextColor};
        composeParagraphe({&morceau, 1}, rtf::Alignement::Gauche, false);
        return;
    }
    const QStringList lignes = DecoupeLignes(texte);
    for (qsizetype i = 0; i < lignes.size(); ++i)
    {
        const bool premiere = i == 0;
        if (!premiere)
        {
            CurrentX = MarginLeft;
            CurrentY += dernierInterligne_;
        }
        const Morceau morceau{lignes[i], police, TextColor};
        composeParagraphe({&morceau, 1}, rtf::Alignement::Gauche, !premiere);
    }
}

void ControlePage::TextRTF(const QString& texteRtf)
{
    // Chaque fragment se lit seul : ses groupes, ses tables et sa mise en forme ne débordent pas
    // sur le suivant, qui repart de la police de la page.
    const rtf::Document lu = rtf::LisRtf(texteRtf);
    const Police base = policeCourante();
    partDuRetrait(IndentLeft);
    for (qsizetype i = 0; i < lu.paragraphes.size(); ++i)
    {
        const rtf::Paragraphe& paragraphe = lu.paragraphes[i];
        // Le dernier paragraphe, vide, est celui qu'ouvre un \par final.
        if (i == lu.paragraphes.size() - 1 && i > 0 && paragraphe.segments.isEmpty())
            break;
        const auto police = [&base](const rtf::Format& format)
        {
            Police p = base;
            if (format.police)
                p.nom = *format.police;
            if (format.taille)
                p.taille = *format.taille;
            p.gras = base.gras || format.gras;
            p.italique = base.italique || format.italique;
            p.souligne = format.souligne;
            p.barre = format.barre;
            return p;
        };
        std::vector<Morceau> morceaux;
        for (const rtf::Segment& segment : paragraphe.segments)
            morceaux.push_back(
                Morceau{segment.texte, police(segment.format), segment.format.couleur.value_or(TextColor)});
        // Un paragraphe vide a la hauteur de la police en vigueur à sa fin.
        if (morceaux.empty())
            morceaux.push_back(Morceau{QString(), police(paragraphe.formatFin), TextColor});
        // Un paragraphe court dont tous les mots sont en gras, soulignés, en italique ou d'un grand
        // corps est un titre : il reste avec ce qui le suit (les lignes en italique qui annoncent un
        // tableau comptent). Ses numéros et sa ponctuation maigres (« 5551 : … : ») n'y changent rien.
        const bool titre = std::any_of(morceaux.begin(), morceaux.end(),
                                       [](const Morceau& m) { return !SansLettre(m.texte); }) &&
                           std::all_of(morceaux.begin(), morceaux.end(),
                                       [](const Morceau& m)
                                       {
                                           return m.police.gras || m.police.souligne || m.police.italique ||
                                                  m.police.taille >= kCorpsTitre || SansLettre(m.texte);
                                       }) &&
                           std::accumulate(morceaux.begin(), morceaux.end(), qsizetype(0),
                                           [](qsizetype n, const Morceau& m)
                                           { return n + m.texte.size(); }) <= kLongueurTitre;
        poseTitre_ = titre;
        composeParagraphe(morceaux, paragraphe.alignement, true, IndentLeft);
        poseTitre_ = false;
        // composeParagraphe laisse CurrentY en haut de la dernière ligne : on passe dessous.
        CurrentY += dernierInterligne_ + SpaceAfter;
        CurrentX = MarginLeft + IndentLeft;
    }
    CurrentX = MarginLeft;
}

void ControlePage::TextBox(const QString& texte, double x, double y, double largeur, double hauteur,
                           bool riche, bool mesureSeule, bool ajuste)
{
    // Le texte se compose à part, entre les bords de la boîte, sans passer de feuille.
    const double margeGauche = MarginLeft;
    const double margeDroite = MarginRight;
    const double xCourant = CurrentX;
    const double yCourant = CurrentY;
    const double interligne = dernierInterligne_;
    std::vector<Operation> texteBoite;
    cible_ = &texteBoite;
    sautsPermis_ = false;
    MarginLeft = x;
    MarginRight = PageWidth() - (x + qMax(0.0, largeur));
    CurrentX = x;
    CurrentY = y;
    if (riche)
        TextRTF(texte);
    else
    {
        CurrentX = x + IndentLeft;
        const QStringList lignes = DecoupeLignes(texte);
        for (const QString& ligne : lignes)
        {
            const Morceau morceau{ligne, policeCourante(), TextColor};
            composeParagraphe({&morceau, 1}, rtf::Alignement::Gauche, true, IndentLeft);
            CurrentY += dernierInterligne_;
            CurrentX = x + IndentLeft;
        }
    }
    hauteurTexteBoite_ = CurrentY - y;
    cible_ = nullptr;
    sautsPermis_ = true;
    MarginLeft = margeGauche;
    MarginRight = margeDroite;
    CurrentX = xCourant;
    CurrentY = yCourant;
    dernierInterligne_ = interligne;
    if (mesureSeule)
        return;
    const double hauteurBoite = ajuste ? qMax(hauteur, hauteurTexteBoite_) : hauteur;
    Stylo bordure = styloCourant();
    if (BorderStyle == 0)
        bordure.style = 5;
    ajoute(OpRectangle{x, y, x + largeur, y + hauteurBoite, bordure, pinceauCourant()});
    for (Operation& op : texteBoite)
        ajoute(std::move(op));
}

Tableau LisTableau(const QString& format, const QString& entete, const QString& corps, Couleur teinteEntete,
                   Couleur teinteCorps)
{
    // Une liste finie par « ; » : la partie vide d'après le dernier « ; » ne compte pas.
    auto parties = [](const QString& texte, QChar separateur)
    {
        QStringList l = texte.split(separateur);
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    };
    Tableau tableau;
    tableau.teinteEntete = teinteEntete;
    tableau.teinteCorps = teinteCorps;
    const QStringList formats = parties(format, u';').value(0).split(u'|');
    for (const QString& f : formats)
    {
        ColonneTableau colonne;
        qsizetype i = 0;
        for (; i < f.size() && !f[i].isDigit(); ++i)
        {
            if (f[i] == u'^')
                colonne.alignement = rtf::Alignement::Centre;
            else if (f[i] == u'>')
                colonne.alignement = rtf::Alignement::Droite;
            else if (f[i] == u'<')
                colonne.alignement = rtf::Alignement::Gauche;
        }
        colonne.largeur = qMax(0.0, f.mid(i).toDouble());
        tableau.colonnes.append(colonne);
    }
    tableau.entete = parties(entete, u';').value(0).split(u'|');
    for (const QString& ligne : parties(corps, u';'))
        tableau.corps.append(ligne.split(u'|'));
    return tableau;
}

struct ControlePage::CelluleComposee
{
    std::vector<Operation> textes; // composés à partir du haut de la ligne (y = 0)
    double hauteur = 0;
};

void ControlePage::TextRTFSurFeuille(int feuille, double y, const QString& texteRtf)
{
    if (feuille < 1 || feuille > document_.feuilles.size())
        return;
    const double x = CurrentX;
    const double yCourant = CurrentY;
    const double interligne = dernierInterligne_;
    std::vector<Operation>* const cible = cible_;
    const bool sauts = sautsPermis_;
    cible_ = &document_.feuilles[feuille - 1].operations;
    sautsPermis_ = false;
    CurrentX = MarginLeft + IndentLeft;
    CurrentY = y;
    TextRTF(texteRtf);
    cible_ = cible;
    sautsPermis_ = sauts;
    CurrentX = x;
    CurrentY = yCourant;
    dernierInterligne_ = interligne;
}

void ControlePage::AddTable(const QString& format, const QString& entete, const QString& corps,
                            Couleur teinteEntete, Couleur teinteCorps)
{
    AjouteTableau(LisTableau(format, entete, corps, teinteEntete, teinteCorps));
}

void ControlePage::AjouteTableau(const Tableau& tableau)
{
    if (tableau.colonnes.isEmpty())
        return;
    // Un tableau plus large que la zone imprimable s'y resserre.
    QList<ColonneTableau> colonnes = tableau.colonnes;
    double total = 0;
    for (const ColonneTableau& c : colonnes)
        total += c.largeur;
    const double place = PageWidth() - MarginLeft - MarginRight;
    if (total > place && total > 0)
        for (ColonneTableau& c : colonnes)
            c.largeur *= place / total;

    const QString policeNom = FontName;
    const double policeTaille = FontSize;
    const bool policeGras = FontBold;
    const bool policeItalique = FontItalic;
    const Couleur couleur = TextColor;
    const double margeGauche = MarginLeft;
    const double margeDroite = MarginRight;
    const double yDepart = CurrentY;
    const double interligne = dernierInterligne_;

    // Compose une ligne : l'événement de chaque cellule, puis son texte replié à la colonne.
    auto composeLigne = [&](long numero, const QStringList& textes)
    {
        std::vector<CelluleComposee> cellules;
        double x = margeGauche;
        for (qsizetype c = 0; c < colonnes.size(); ++c)
        {
            FontName = policeNom;
            FontSize = policeTaille;
            FontBold = policeGras;
            FontItalic = policeItalique;
            TextColor = couleur;
            const QString texte = textes.value(c);
            bool traitee = false;
            if (CelluleTableau)
                CelluleTableau(numero, static_cast<long>(c + 1), texte, traitee);
            if (!traitee)
            {
                FontName = policeNom;
                FontSize = policeTaille;
                FontBold = policeGras;
                FontItalic = policeItalique;
                TextColor = couleur;
            }
            CelluleComposee cellule;
            cible_ = &cellule.textes;
            sautsPermis_ = false;
            MarginLeft = x + kMargeCelluleX;
            MarginRight = PageWidth() - (x + colonnes[c].largeur - kMargeCelluleX);
            CurrentY = 0;
            for (const QString& ligne : DecoupeLignes(texte))
            {
                CurrentX = MarginLeft;
                const Morceau morceau{ligne, policeCourante(), TextColor};
                composeParagraphe({&morceau, 1}, colonnes[c].alignement, true);
                CurrentY += dernierInterligne_;
            }
            cellule.hauteur = CurrentY;
            cible_ = nullptr;
            sautsPermis_ = true;
            cellules.push_back(std::move(cellule));
            x += colonnes[c].largeur;
        }
        double hauteur = 0;
        for (const CelluleComposee& cellule : cellules)
            hauteur = qMax(hauteur, cellule.hauteur);
        return std::make_pair(std::move(cellules), hauteur + 2 * kMargeCelluleY);
    };

    const auto [celluleEntete, hauteurEntete] = composeLigne(0, tableau.entete);
    std::vector<std::pair<std::vector<CelluleComposee>, double>> lignes;
    for (qsizetype r = 0; r < tableau.corps.size(); ++r)
        lignes.push_back(composeLigne(static_cast<long>(r + 1), tableau.corps[r]));
    FontName = policeNom;
    FontSize = policeTaille;
    FontBold = policeGras;
    FontItalic = policeItalique;
    TextColor = couleur;
    MarginLeft = margeGauche;
    MarginRight = margeDroite;
    CurrentY = yDepart;
    dernierInterligne_ = interligne;

    const double bas = PageHeight() - MarginBottom;
    auto tientSurLaFeuille = [&](double hauteur)
    { return CurrentY <= MarginTop || CurrentY + hauteur <= bas; };
    // L'en-tête ne reste pas seul au bas d'une feuille.
    const double premiere = lignes.empty() ? 0 : lignes.front().second;
    if (!tientSurLaFeuille(hauteurEntete + premiere))
        passeFeuillePourLaSuite();
    poseLigneTableau(colonnes, celluleEntete, hauteurEntete, tableau.teinteEntete);
    for (const auto& [cellules, hauteur] : lignes)
    {
        if (!tientSurLaFeuille(hauteur))
        {
            NewPage();
            poseLigneTableau(colonnes, celluleEntete, hauteurEntete, tableau.teinteEntete);
        }
        poseLigneTableau(colonnes, cellules, hauteur, tableau.teinteCorps);
    }
    CurrentX = MarginLeft;
}

void ControlePage::poseLigneTableau(const QList<ColonneTableau>& colonnes,
                                    const std::vector<CelluleComposee>& cellules, double hauteur,
                                    Couleur teinte)
{
    double x = MarginLeft;
    for (qsizetype c = 0; c < colonnes.size(); ++c)
    {
        ajoute(OpRectangle{x, CurrentY, x + colonnes[c].largeur, CurrentY + hauteur, kStyloGrille,
                           Pinceau{teinte, 0}});
        x += colonnes[c].largeur;
    }
    for (const CelluleComposee& cellule : cellules)
        for (const Operation& op : cellule.textes)
        {
            OpTexte texte = std::get<OpTexte>(op);
            texte.y += CurrentY + kMargeCelluleY;
            ajoute(texte);
        }
    CurrentY += hauteur;
}

double ControlePage::largeurTabulation(double x) const
{
    const double depuisMarge = x - MarginLeft;
    const double taquet = (std::floor(depuisMarge / kPasTabulation) + 1) * kPasTabulation;
    return taquet - depuisMarge;
}

std::span<const ControlePage::Morceau> ControlePage::typographies(std::span<const Morceau> morceaux,
                                                                  std::vector<Morceau>& copie) const
{
    if (!Typographie || std::none_of(morceaux.begin(), morceaux.end(),
                                     [](const Morceau& m) { return texte::DemandeTypographie(m.texte); }))
        return morceaux;
    std::vector<QString> textes;
    for (const Morceau& m : morceaux)
        textes.push_back(m.texte);
    if (!texte::Typographie(textes))
        return morceaux;
    copie.assign(morceaux.begin(), morceaux.end());
    for (std::size_t i = 0; i < copie.size(); ++i)
        copie[i].texte = textes[i];
    return copie;
}

void ControlePage::composeParagraphe(std::span<const Morceau> morceauxDonnes, rtf::Alignement alignement,
                                     bool premiereLigneDeplacable, double retrait)
{
    std::vector<Morceau> copie;
    const std::span<const Morceau> morceaux = typographies(morceauxDonnes, copie);
    const double droite = PageWidth() - MarginRight;
    double debutLigne = CurrentX;
    bool premiereLigne = true;
    Ligne ligne;

    auto poseEtPasseLigne = [&](bool derniere)
    {
        if (ligne.hauteur == 0)
        {
            const Police& police = morceaux.front().police;
            ligne.hauteur = metriques_.interligne(police);
            ligne.ascendante = metriques_.ascendante(police);
        }
        // Une ligne qui déborde du bas passe sur une nouvelle feuille, sauf la première d'un
        // texte simple, que l'appelant a placée lui-même.
        // Une ligne vide ne commence pas de feuille : elle n'y laisserait que du blanc.
        const bool deplacable = !premiereLigne || premiereLigneDeplacable;
        const bool vide = std::all_of(ligne.pieces.begin(), ligne.pieces.end(),
                                      [](const Ligne::Piece& p) { return FaitDeBlancs(p.texte); });
        if (sautsPermis_ && deplacable && !vide && CurrentY > MarginTop &&
            CurrentY + ligne.hauteur > PageHeight() - MarginBottom)
        {
            passeFeuillePourLaSuite();
            if (premiereLigne)
            {
                // Sur la feuille nouvelle, la première ligne reprend au retrait, comme les suivantes.
                partDuRetrait(retrait);
                debutLigne = CurrentX;
            }
        }
        poseLigne(morceaux, ligne, alignement, debutLigne);
        dernierInterligne_ = ligne.hauteur;
        if (derniere)
        {
            CurrentX =
                debutLigne + (ligne.pieces.empty() ? 0 : ligne.pieces.back().x + ligne.pieces.back().largeur);
            return;
        }
        CurrentY += ligne.hauteur;
        CurrentX = MarginLeft + retrait;
        debutLigne = CurrentX;
        premiereLigne = false;
        ligne = Ligne{};
    };

    auto ajoutePiece = [&](std::size_t indice, const QString& texte, double largeur, double largeurUtile)
    {
        const Morceau& m = morceaux[indice];
        const double x = ligne.pieces.empty() ? 0 : ligne.pieces.back().x + ligne.pieces.back().largeur;
        if (!ligne.pieces.empty() && ligne.pieces.back().morceau == indice && !texte.startsWith(u'\t') &&
            !ligne.pieces.back().texte.endsWith(u'\t'))
        {
            ligne.pieces.back().texte += texte;
            ligne.pieces.back().largeur += largeur;
        }
        else
            ligne.pieces.push_back(Ligne::Piece{indice, texte, x, largeur});
        ligne.largeurUtile = x + largeurUtile;
        ligne.hauteur = qMax(ligne.hauteur, metriques_.interligne(m.police));
        ligne.ascendante = qMax(ligne.ascendante, metriques_.ascendante(m.police));
    };

    // Cas ordinaire : un seul morceau sans tabulation qui tient sur la ligne.
    if (morceaux.size() == 1 && !morceaux.front().texte.contains(u'\t'))
    {
        const Morceau& m = morceaux.front();
        const MesuresTexte mesures = metriques_.mesures(m.police, m.texte);
        if (debutLigne + mesures.largeur <= droite + kTolerance)
        {
            if (!m.texte.isEmpty())
            {
                ligne.pieces.push_back(Ligne::Piece{0, m.texte, 0, mesures.largeur});
                ligne.largeurUtile = mesures.largeur;
            }
            ligne.hauteur = mesures.interligne;
            ligne.ascendante = mesures.ascendante;
            poseEtPasseLigne(true);
            return;
        }
    }

    // Les mots, chacun avec les blancs qui le suivent ; une tabulation est un mot à elle seule.
    static const QRegularExpression mots(QStringLiteral("\t|[^ \t]*[ ]*"));
    bool finParBlanc = true; // une coupure est permise avant le mot suivant
    for (std::size_t i = 0; i < morceaux.size(); ++i)
    {
        const Morceau& m = morceaux[i];
        auto it = mots.globalMatch(m.texte);
        while (it.hasNext())
        {
            const QString mot = it.next().captured();
            if (mot.isEmpty())
                continue;
            const double x =
                debutLigne + (ligne.pieces.empty() ? 0 : ligne.pieces.back().x + ligne.pieces.back().largeur);
            if (mot == u"\t")
            {
                const double largeur = largeurTabulation(x);
                ajoutePiece(i, mot, largeur, largeur);
                finParBlanc = true;
                continue;
            }
            const QString sansBlancs = QStringView(mot).trimmed().toString();
            const double largeurUtile = metriques_.largeur(m.police, sansBlancs);
            if (x + largeurUtile > droite + kTolerance && !ligne.pieces.empty() && finParBlanc)
                poseEtPasseLigne(false);
            const double largeur =
                sansBlancs.size() == mot.size() ? largeurUtile : metriques_.largeur(m.police, mot);
            ajoutePiece(i, mot, largeur, largeurUtile);
            finParBlanc = mot.back() == u' ';
        }
    }
    poseEtPasseLigne(true);
}

void ControlePage::poseLigne(std::span<const Morceau> morceaux, const Ligne& ligne,
                             rtf::Alignement alignement, double debutLigne)
{
    const double place = PageWidth() - MarginRight - debutLigne - ligne.largeurUtile;
    double decalage = 0;
    if (alignement == rtf::Alignement::Centre)
        decalage = qMax(0.0, place / 2);
    else if (alignement == rtf::Alignement::Droite)
        decalage = qMax(0.0, place);
    for (const Ligne::Piece& piece : ligne.pieces)
    {
        if (piece.texte == u"\t")
            continue;
        const Morceau& m = morceaux[piece.morceau];
        ajoute(OpTexte{piece.texte, debutLigne + decalage + piece.x, CurrentY, piece.largeur, ligne.hauteur,
                       ligne.ascendante, m.police, m.couleur, 0});
    }
}

void ControlePage::DrawCircle(double x, double y, double rayon)
{
    ajoute(OpCercle{x, y, rayon, styloCourant(), pinceauCourant()});
}

void ControlePage::DrawRectangle(double x1, double y1, double x2, double y2)
{
    ajoute(OpRectangle{x1, y1, x2, y2, styloCourant(), pinceauCourant()});
}

void ControlePage::Polygon(const QString& points)
{
    OpPolygone polygone{{}, styloCourant(), pinceauCourant()};
    for (const QString& point : points.split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        const QStringList xy = point.simplified().split(QLatin1Char(' '));
        bool xLu = false;
        bool yLu = false;
        const double x = xy.size() == 2 ? xy[0].toDouble(&xLu) : 0;
        const double y = xy.size() == 2 ? xy[1].toDouble(&yLu) : 0;
        if (!xLu || !yLu)
        {
            qCWarning(journal::plateforme, "Polygone ignoré : point mal formé « %s »", qUtf8Printable(point));
            return;
        }
        polygone.sommets.emplace_back(x, y);
    }
    if (polygone.sommets.size() < 3)
    {
        qCWarning(journal::plateforme, "Polygone ignoré : moins de trois points");
        return;
    }
    ajoute(std::move(polygone));
}

void ControlePage::Drawline(double x1, double y1, double x2, double y2)
{
    ajoute(OpLigne{x1, y1, x2, y2, styloCourant()});
}

void ControlePage::Picture(const Image& image)
{
    if (image.source.isEmpty())
        return;
    ajoute(OpImage{image.source, X1, Y1, X2, Y2});
}

void ControlePage::Action(ActionPage action)
{
    switch (action)
    {
    case ActionPage::NouveauDocument:
        nouveauDocument();
        break;
    case ActionPage::NouvelleFeuille:
        NewPage();
        break;
    case ActionPage::FinDocument:
        if (!document_.termine)
        {
            termineFeuille();
            document_.termine = true;
        }
        Q_EMIT documentChange();
        break;
    case ActionPage::Impression:
        Q_EMIT impressionDemandee();
        break;
    }
}

void ControlePage::NewPage()
{
    // Une feuille où rien n'est visible ne s'imprime pas : on repart de son haut.
    const std::vector<Operation>& ops = document_.feuilles.last().operations;
    if (std::none_of(ops.begin(), ops.end(),
                     [](const Operation& op) { return BoiteOperation(op).has_value(); }) &&
        std::all_of(ops.begin(), ops.end(),
                    [](const Operation& op) { return std::holds_alternative<OpTexte>(op); }))
    {
        document_.feuilles.last().operations.clear();
        boites_.clear();
        titre_.reset();
        CurrentX = MarginLeft;
        CurrentY = MarginTop;
        return;
    }
    termineFeuille();
    commenceFeuille();
}

bool ControlePage::PasseSiPasDePlace(double hauteur)
{
    if (CurrentY <= MarginTop || CurrentY + hauteur <= PageHeight() - MarginBottom)
        return false;
    passeFeuillePourLaSuite();
    return true;
}

void ControlePage::partDuRetrait(double retrait)
{
    if (retrait > 0 && CurrentX <= MarginLeft + kTolerance)
        CurrentX = MarginLeft + retrait;
}

void ControlePage::passeFeuillePourLaSuite()
{
    std::vector<Operation>& ops = document_.feuilles.last().operations;
    const bool titreLie = titre_ && titre_->feuille == document_.feuilles.size() - 1 &&
                          titre_->premiere > 0 && titre_->haut > MarginTop;
    if (!titreLie)
    {
        NewPage();
        return;
    }
    std::vector<Operation> titre(std::make_move_iterator(ops.begin() + titre_->premiere),
                                 std::make_move_iterator(ops.end()));
    ops.erase(ops.begin() + titre_->premiere, ops.end());
    const double haut = titre_->haut;
    const double suite = CurrentY;
    titre_.reset();
    NewPage();
    const double decalage = CurrentY - haut;
    poseTitre_ = true;
    for (Operation& op : titre)
    {
        if (auto* t = std::get_if<OpTexte>(&op))
            t->y += decalage;
        if (auto* i = std::get_if<OpImage>(&op))
        {
            i->y1 += decalage;
            i->y2 += decalage;
        }
        ajoute(std::move(op));
    }
    poseTitre_ = false;
    CurrentY = suite + decalage;
}

void ControlePage::Refresh()
{
    Q_EMIT documentChange();
}

void ControlePage::nouveauDocument()
{
    document_ = Document{};
    commenceFeuille();
    Q_EMIT documentChange();
}

void ControlePage::commenceFeuille()
{
    // Les feuilles d'un même document se ressemblent : la nouvelle réserve la place des opérations
    // de la précédente plutôt que de grandir par recopies successives.
    const std::size_t attendues =
        document_.feuilles.isEmpty() ? 0 : document_.feuilles.last().operations.size();
    document_.feuilles.append(Feuille{PageWidth(), PageHeight(), {}});
    document_.feuilles.last().operations.reserve(attendues);
    boites_.clear();
    CurrentX = MarginLeft;
    CurrentY = MarginTop;
}

void ControlePage::termineFeuille()
{
    if (!Footer.isEmpty())
        posePied();
}

void ControlePage::posePied()
{
    const Feuille& feuille = document_.feuilles.last();
    const QString numero = QString::number(document_.feuilles.size());
    const QStringList parties = Footer.split(u'|');
    const Police police{FontName, kTaillePied, false, false, false};
    const double hauteur = metriques_.interligne(police);
    const double y = feuille.hauteur - MarginBottom + qMax(0.0, (MarginBottom - hauteur) / 2);
    const double gauche = MarginLeft;
    const double droite = feuille.largeur - MarginRight;
    for (qsizetype i = 0; i < qMin<qsizetype>(parties.size(), 3); ++i)
    {
        QString texte = parties[i];
        texte.replace(QStringLiteral("%d"), numero);
        if (texte.isEmpty())
            continue;
        const double largeur = metriques_.largeur(police, texte);
        const double x = i == 0 ? gauche : i == 1 ? (gauche + droite - largeur) / 2 : droite - largeur;
        ajoute(OpTexte{texte, x, y, largeur, hauteur, metriques_.ascendante(police), police, 0, 0});
    }
}

} // namespace page
